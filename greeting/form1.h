#pragma once

#include "infowindows/common_pictures.h"
#include "runtime/controls.h"

namespace greeting {

using namespace runtime;
using infowindows::hand;

// What differs between the boxes of the carols and the sayings.
struct BoxLook {
    Font font{"Comic Sans MS", 8.25, Bold};
    Alignment align = Centre;
    TextBox::Selection selection = TextBox::HideWithoutFocus;
    QString pointer{};
    QString tooltip{};
};

// The design of the greeting window. Its tables of cards and stars and its stacking order are in form1.cpp; what
// it does is in the other files of this folder.
class Form1 : public Form {
public:
    Form1();

    // ---- The date panel ----

    static constexpr const char* worldClockTip = "Ώρα άλλων χωρών: Καναδάς, Αυστραλία κλπ.";
    static constexpr const char* calendarTip = "Εορτολόγιο (Δεκεμβρίου - Ιανουαρίου)";
    static constexpr const char* calendarIcon = ":/greeting/icons/calendar.ico";

    PictureBox Picture1{*this,
                        {.place = {120, 120, 3735, 4335},
                         .picture = ":/greeting/date-panel.jpg",
                         .backColour = lightYellow}};
    // Over the names: opens the calendar.
    Image Image2{Picture1, {.place = {0, 1920, 3735, 1815}, .pointer = calendarIcon, .tooltip = calendarTip}};
    Label lbltime{Picture1,
                  {.place = {2520, 120, 735, 255},
                   .font = {"Verdana", 12, Bold},
                   .align = Centre,
                   .pointer = hand,
                   .tooltip = worldClockTip}};
    Label lbldate{Picture1,
                  {.place = {1200, 720, 1455, 975},
                   .font = {"Arial", 36, Bold | Italic},
                   .colour = red,
                   .align = Centre}};
    Label Label1{Picture1,
                 {.place = {1320, 1680, 975, 255}, .caption = "Εορτολόγιο", .font = {"Arial", 8.25}, .colour = olive}};
    // Today's names.
    Label Lblholiday{Picture1,
                     {.place = {120, 1920, 3495, 1815},
                      .font = {"Arial", 14.25, Italic},
                      .align = Centre,
                      .border = Border::Single}};
    Label lblmonth{Picture1,
                   {.place = {0, 3720, 3855, 615},
                    .font = {"Arial", 18, Bold | Italic},
                    .align = Centre,
                    .state = Label::Disabled}};
    Label lblDAY{Picture1, {.place = {0, 360, 3855, 615}, .font = {"Arial", 15.75, Bold | Italic}, .align = Centre}};

    // ---- The centre panel ----

    PictureBox Picture2{*this, {.place = {4080, 120, 8890, 11295}, .backColour = peach}};
    // The baubles along its top edge, and the star in each.
    ControlArray<PictureBox, 15> Picntrin = makeBaubles();
    ControlArray<Label, 15> lblVARNO = makeBaubleStars();

    // The hymn picture and the hymn.
    PictureBox Picture4{Picture2,
                        {.place = {-120, 0, 8700, 11580}, .picture = ":/greeting/hymn.jpg", .backColour = white}};
    Label lblgennesi{Picture4,
                     {.place = {0, 8760, 8040, 1785},
                      .font = {"Arial", 9, Italic},
                      .colour = darkRed,
                      .align = Centre}};

    // The tree picture, with its lights, its bells and the words that they ring.
    PictureBox Picture3{Picture2,
                        {.place = {720, 0},
                         .picture = ":/greeting/tree.jpg",
                         .sizing = PictureBox::AutoSize,
                         .tooltip = "τη ζωή που ονειρεύεσαι ...."}};
    ControlArray<Line, 8> Line1 = makeLights();
    ControlArray<Image, 4> imgbel = makeBells();
    ControlArray<Label, 6> LBLNTRIN = makeRingingWords();
    // The strip behind the bells, which rings them.
    Image IMGNTRIN{Picture3, {.place = {0, 0, 6495, 975}}};
    // Over the moon: opens the sayings.
    Image Image3{Picture3,
                 {.place = {3360, 2880, 825, 465}, .pointer = hand, .tooltip = "\"χαμογελώντας!!  Χρόνια Πολλά!\""}};

    // ---- The introduction and closing panel ----

    PictureBox Picture5{*this,
                        {.place = {4200, 120, 8655, 11145}, .picture = ":/greeting/introduction.jpg", .pointer = hand}};
    // The exit button.
    Button Command9{Picture5, {.place = {6120, 10200, 1215, 375}, .caption = "Έξοδος", .visibility = Hidden}};
    // Beyond the panel's right edge, so never seen.
    Button Command8{Picture5, {.place = {10200, 10200, 1215, 495}, .caption = "Συνέχεια..."}};
    // The credits.
    Label lbldorvane = credits({4680, 6120, 3735, 2535}, ":/greeting/credits-origin.txt");
    Label lblsynergates = credits({120, 240, 3735, 5535}, ":/greeting/credits-makers.txt");
    // The saying.
    Label Label4{Picture5,
                 {.place = {5040, 8640, 3255, 1455},
                  .caption = "Πάνω στα παιδιά, τίποτε δεν επενεργεί καλύτερα, από τον έπαινο.\n " +
                             loadText(":/greeting/saying-author.txt"),
                  .font = {"Comic Sans MS", 12},
                  .colour = blue,
                  .align = Centre,
                  .pointer = hand}};
    // The greeting.
    Label Lblvelvora{Picture5,
                     {.place = {360, 720, 3375, 3015},
                      .caption = "Ευχόμαστε στον καθένα σας ξεχωριστά υγεία, οικογενειακή ευτυχία και "
                                 "αγάπη. \nΚαλά Χριστούγεννα και Καλή σας Χρονιά!",
                      .font = {"Monotype Corsiva", 20.25, Italic},
                      .colour = olive,
                      .align = Centre,
                      .pointer = hand,
                      .visibility = Hidden}};

    // ---- The right column. Its four tiles are painted on the background. ----

    // (0) swaps the tree and the hymn; (1) hides and restores the centre panel.
    ControlArray<Image, 2> Imgcalada{{hotSpot({13200, 120, 1695, 1815}, "\"Ευτυχία είναι να ζείς..."),
                                      hotSpot({13200, 5400, 1935, 1695}, "Κάλαντα και Τραγούδια στο ...")}};
    // The albums.
    Image imgcorvadi = hotSpot({13200, 2160, 1935, 1455}, "ΧΡΙΣΤΟΥΓΕΝΝΑ ΣΤΗN ΠΑΛΟΡΙΑ");
    Image imgdunvek = hotSpot({13200, 3840, 1935, 1455}, "ΧΡΙΣΤΟΥΓΕΝΝΑ ΣΤO ΒΕΛΓΙΟ");

    Image Imggreen = icon({13080, 7320}, ":/greeting/icons/light-green.ico");         // pauses the card
    Image Imgred = icon({13080, 7320}, ":/greeting/icons/light-red.ico", {}, Hidden); // resumes it
    Image imglon = icon({13560, 7320}, ":/greeting/icons/lamp-on.ico");               // hides it
    Image imgloff = icon({13560, 7320}, ":/greeting/icons/lamp-off.ico");             // shows it again
    Image IMGeort = icon({14040, 7320}, calendarIcon, calendarTip);
    Image Imgworldtime = icon({14640, 7320}, ":/greeting/icons/clock.ico", worldClockTip);

    // Over the contact plate.
    Image Imgmailtnv{*this, {.place = {12960, 8160, 2295, 735}, .tooltip = "kales.giortes@example.org"}};

    Frame Frame1{*this, {.place = {13560, 9360, 1215, 615}, .caption = "Επιλογές:", .border = Border::None}};
    // Opens the closing page.
    Button Command1{Frame1, {.place = {0, 0, 1215, 600}, .caption = "Κλείσιμο"}};

    // ---- The carols, each a bell on the background and a box, and the sayings ----

    Image IMGVARNO = carolIcon({12120, 7920}, "ΤΡΙΓΩΝΑ - ΚΑΛΑΝΤΑ");
    TextBox Text1 = carolBox("triangles", {.selection = TextBox::AlwaysShow});
    Image imgkxo = carolIcon({6960, 4560}, "ΤΟ ΕΛΑΤΟ");
    TextBox Text2 = carolBox("fir", {.tooltip = "Το Έλατο"});
    Image Imgsyn = carolIcon({8520, 1680}, "ΚΑΛΑΝΤΑ - ΧΡΙΣΤΟΥΓΕΝΝΩΝ");
    TextBox Text3 = carolBox("christmas", {});
    Image Image5 = carolIcon({8640, 8040}, "ΧΡΙΣΤΟΥΓΕΝΝΙΑΤΙΚΑ ΚΑΛΑΝΤΑ ΣΕ ΟΛΗ ΤΗ ΧΩΡΑ ");
    TextBox Text4 = carolBox("regions", {.align = Left});
    Image Imixo = carolIcon({10320, 4560}, "ΠΑΕΙ Ο ΠΑΛΙΟΣ Ο ΧΡΟΝΟΣ");
    TextBox Text5 = carolBox("old-year", {});
    Image Imgxoe = carolIcon({8520, 3480}, "ΚΑΛΑΝΤΑ - ΦΩΤΩΝ");
    TextBox Text6 = carolBox("epiphany", {});
    Image imgblue = carolIcon({8640, 6360}, "Ο μικρός τυμπανιστής");
    TextBox Text8 = carolBox("drummer", {});
    Image imgnyxta = carolIcon({5040, 7800}, "Άγια Νύχτα");
    TextBox Text9 = carolBox("holy-night", {});
    Image Imgxo = carolIcon({8520, 2520}, "Κάλαντα της Πρωτοχρονίας");
    TextBox Text10 = carolBox("new-year", {.font = {"Comic Sans MS", 12}, .align = Left});

    TextBox Text7{Picture3, wordsDesign({0, 4800, 6450, 4815}, ":/greeting/sayings.txt", {.pointer = hand})};

    // ---- The rest of the background ----

    // The middle of the window: a click closes every text.
    Image IMGTRANVEL{*this, {.place = {4200, 120, 8640, 10680}, .tooltip = "Κάλαντα! Πού; Πως; Πόσα; Ποία;"}};
    // The hint areas. They draw nothing, but take the mouse from IMGTRANVEL.
    Image Imgkalanta{*this, {.place = {4680, 240, 1680, 1215}, .visibility = Hidden}};
    Image imgsmile = hotSpot({8520, 360, 480, 480}, "Για να μάθεις περισσότερα σβήσε τα αστεράκια");

    // A click freezes the twinkling: on the small fir, on the tree of the tree picture, and along the top edge.
    static constexpr const char* wishTip = "Χρόνια Πολλά και Καλά";
    ControlArray<Image, 3> Image1{{
        hotSpot({1320, 6600, 1455, 3615}, wishTip),
        Image{Picture3, {.place = {3360, 4680, 2775, 4935}, .pointer = hand, .tooltip = wishTip}},
        hotSpot({600, 0, 15255, 495}, wishTip),
    }};

    Label Label7{*this, {.place = {7800, 10560, 2655, 255}, .caption = "ΔΗΜΟΣ ΤΡΙΜΑΚΙΑΣ - ΑΤΤΙΚΗΣ", .colour = yellow}};

    // The picture cards.
    ControlArray<PictureBox, 29> picball = makeCards();
    ControlArray<Label, 66> lblstar = makeStars();
    // Kept for the member of staff whom a card greets; never shown.
    ControlArray<Label, 4> lblprosopiko = makeStaffLabels();

    Timer Timer1{std::chrono::milliseconds(1)};

private:
    Image hotSpot(const Place& place, const QString& tooltip);
    Image icon(Point corner, const QString& picture, const QString& tooltip = {}, Visibility visibility = Shown);
    Image carolIcon(Point corner, const QString& title);
    Label credits(const Place& place, const QString& textFile);
    static TextBox::Design wordsDesign(const Place& place, const QString& textFile, const BoxLook& look);
    TextBox carolBox(const QString& name, const BoxLook& look);

    ControlArray<PictureBox, 15> makeBaubles();
    ControlArray<Label, 15> makeBaubleStars();
    ControlArray<Line, 8> makeLights();
    ControlArray<Image, 4> makeBells();
    ControlArray<Label, 6> makeRingingWords();
    ControlArray<PictureBox, 29> makeCards();
    ControlArray<Label, 66> makeStars();
    ControlArray<Label, 4> makeStaffLabels();
    void stackControls();
};

} // namespace greeting
