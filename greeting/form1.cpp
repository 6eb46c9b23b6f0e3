/*
 * Builds the greeting window's repeated controls from tables ordered by index, and fixes what lies
 * in front of what. The member initialisers in the class call the make functions and helpers here
 * in declaration order, so each may use only members declared before the one it builds:
 * makeBaubleStars needs Picntrin, and makeStars needs Picture4 and picball. Once every control
 * exists, the constructor body runs stackControls. Nothing here handles a click; the designs set
 * places, looks and starting visibility. Handlers elsewhere pick controls by the same indices, so
 * reordering a table changes which control they act on.
 */
#include "greeting/form1.h"

#include "runtime/formatter.h"

#include <numeric>

namespace greeting {
namespace {

// Where one star stands within its container, and the size of its asterisk. An entry that gives
// only a place gets 12 points; star 9 asks for 9.75 and star 39 for 24.
struct Star {
    Place place;
    double points = 12;
};

// clang-format off
constexpr Table<Star, 0, 65> stars{{{
    {{8520, 4080, 375, 255}},         {{7320, 9600, 255, 255}},         {{7680, 5520, 375, 255}},         // 0
    {{9360, 6840, 255, 375}},         {{8640, 2280, 135, 255}},         {{8640, 5040, 375, 255}},         // 3
    {{12240, 9240, 375, 255}},        {{10200, 5280, 255, 255}},        {{6720, 5880, 135, 255}},         // 6
    {{1320, 8640, 255, 135}, 9.75},   {{2520, 9240, 105, 165}},         {{10680, 6720, 375, 255}},        // 9
    {{10920, 5760, 375, 255}},        {{9360, 3840, 375, 255}},         {{7320, 7080, 375, 255}},         // 12
    {{10440, 9600, 375, 255}},        {{9480, 4560, 255, 255}},         {{7800, 3480, 375, 255}},         // 15
    {{9600, 8160, 375, 255}},         {{9240, 5880, 375, 255}},         {{6240, 8280, 255, 255}},         // 18
    {{11040, 9120, 375, 255}},        {{6000, 9720, 375, 255}},         {{2040, 7920, 135, 255}},         // 21
    {{2400, 9840, 375, 255}},         {{1080, 9720, 375, 255}},         {{2400, 8520, 375, 255}},         // 24
    {{1800, 9840, 375, 255}},         {{1200, 9240, 135, 255}},         {{1800, 8880, 375, 255}},         // 27
    {{1840, 6600, 375, 255}},         {{2160, 7680, 375, 255}, 9.75},   {{2400, 8040, 255, 135}, 9.75},   // 30
    {{1920, 6960, 255, 135}, 9.75},   {{3600, 1800, 135, 255}},         {{1920, 8640, 255, 135}, 9.75},   // 33
    {{1800, 7560, 255, 135}, 9.75},   {{2040, 7320, 255, 135}, 9.75},   {{7680, 7680, 375, 255}},         // 36
    {{8560, 480, 375, 255}, 24},      {{5520, 7440, 375, 255}},         {{9120, 3240, 375, 255}},         // 39
    {{10680, 7680, 375, 255}},        {{9480, 9120, 375, 255}},         {{8520, 480, 375, 15}},           // 42
    {{6120, 5640, 255, 255}},         {{7320, 4440, 375, 255}},         {{8640, 7200, 375, 255}},         // 45
    {{11640, 8520, 375, 255}},        {{12000, 7320, 375, 255}},        {{7800, 6600, 375, 255}},         // 48
    {{7920, 2520, 375, 255}},         {{8640, 1560, 255, 255}},         {{7080, 5040, 255, 255}},         // 51
    {{9960, 4320, 375, 255}},         {{9480, 10080, 375, 255}},        {{5040, 8640, 375, 255}},         // 54
    {{6480, 6720, 375, 255}},         {{6720, 7800, 375, 255}},         {{9840, 7200, 375, 255}},         // 57
    {{8280, 8520, 375, 255}},         {{8520, 3000, 375, 255}},         {{1680, 8280, 375, 255}},         // 60
    {{11400, 6240, 375, 255}},        {{3480, 0, 135, 255}},            {{4200, 6480, 375, 255}},         // 63
}}};

// Where each card waits. Only the first card of a run sets out from here.
constexpr Table<Point, 0, 28> cardCorners{{{
    {-5400, -360},   {-3000, -6840},  {-4680, -720},   {-3240, -3720},  {-8040, -9720},  // 0
    {-4200, -3240},  {-4560, -3000},  {-6840, -3000},  {-4800, -3000},  {-6360, -3480},  // 5
    {-5760, -3000},  {-1920, -3000},  {-2280, -3240},  {-720, -3720},   {-4200, -4680},  // 10
    {-3960, -360},   {-3120, -6240},  {-2880, -3120},  {-4560, -4800},  {-3720, -4680},  // 15
    {-3240, -3720},  {-2760, -5880},  {-3960, -120},   {-720, -2280},   {-3360, -3000},  // 20
    {-3000, -2760},  {-1680, -2760},  {-3120, -2880},  {6960, 11040},                    // 25
}}};
// clang-format on

// From the top of the tree to its foot, or the other way.
constexpr Table<Line::Design, 0, 7> lights{{{
    {{4800, 5400}, {4320, 9480}, Hidden},
    {{3600, 9360}, {4800, 5400}, Hidden},
    {{6120, 9360}, {4800, 5400}, Hidden},
    {{4680, 9360}, {4800, 5400}, Shown},
    {{4800, 5400}, {3240, 9360}, Hidden},
    {{3960, 9360}, {4800, 5520}, Hidden},
    {{5160, 9360}, {4800, 5400}, Hidden},
    {{4800, 5400}, {5640, 9360}, Hidden},
}}};

// makeRingingWords unpacks these fields by position, so their order has to match its structured
// binding.
struct RingingWord {
    const char* word;
    Twips left;
    Twips width;
};

// The order is not left to right: entries 2, 4 and 1 stand at 0, 480 and 960 on the left, and
// entries 0, 3 and 5 at 5040, 5520 and 6000 on the right. clearFromBackground hides indices 0 to 3
// only, so moving an entry also changes which words it leaves ringing.
constexpr Table<RingingWord, 0, 5> ringingWords{{{
    {"ΝΤΙΝ", 5040, 375},
    {"ΝΤΟΝ", 960, 495},
    {"NΤΙΝ", 0, 375},
    {"ΝΤΑΝ", 5520, 495},
    {"ΝΤΑΝ", 480, 495},
    {"ΝΤΟΝ", 6000, 495},
}}};

// Star 6 lies in bauble 7, 7 in 8, 8 in 9 and 9 in 6; the others match. Equal indices in lblVARNO
// and Picntrin therefore need not mean the same bauble. Each bauble number has to appear once, or
// one bauble would get two stars and another none.
constexpr Table<int, 0, 14> baubleOfStar{{0, 1, 2, 3, 4, 5, 7, 8, 9, 6, 10, 11, 12, 13, 14}};

// Serves the stars of the window and those of the baubles. Both start hidden: twinkle shows the
// first kind, ringbells the second.
Label::Design starDesign(const Star& star)
{
    return {.place = star.place,
            .caption = "*",
            .font = {"MS Serif", star.points},
            .colour = yellow,
            .align = Centre,
            .fit = Label::KeepSize,
            .visibility = Hidden};
}

// Lists the indices from first down to last, both included. first must not be smaller than last,
// because the count is converted to an unsigned size.
std::vector<int> downFrom(int first, int last)
{
    std::vector<int> indices(static_cast<std::size_t>(first - last + 1));
    // Filling from the back puts the smallest index last: downFrom(63, 54) makes ten entries,
    // writes 54 into the last one and ends with 63 at the front.
    std::iota(indices.rbegin(), indices.rend(), last);
    return indices;
}

} // namespace

Form1::Form1()
    : Form({.caption = "ΚΑΛΕΣ ΓΙΟΡΤΕΣ - ΧΡΟΝΙΑ ΠΟΛΛΑ!" + QString(56, u' ') + "ΑΘΗΝΑ - ΠΑΛΟΡΙΑ - ΝΤΟΥΝΒΕΚ ΒΕΛΓΙOY",
            .clientSize = {15240, 11010},
            .buttons = MinimiseAndMaximise,
            .opening = Maximised,
            .picture = ":/greeting/background.jpg",
            .icon = infowindows::programIcon})
{
    stackControls();
}

// Each call orders the children of one container, front first: the window, then Picture2, Picture3
// and Picture4. A new control that overlaps a sibling needs a place in its container's list. Stars
// 34, 64 and 65 are missing from the window's list because they lie in cards 26 and 12 and in
// Picture4, as staff labels 0 and 1 lie in card 24.
void Form1::stackControls()
{
    // clang-format off
    stackFrontToBack({
        Picture5,
        {picball, {11, 4, 19, 20, 28, 27, 26, 25, 8, 24, 10, 16, 9, 23, 21, 17, 22, 18, 1, 3, 7, 5, 14, 6, 13, 15, 2,
                   12, 0}},
        Text1, Text2, Text3, Text4, Text5, Text6, Text8, Text9, Text10,
        Picture2, Picture1, Frame1,
        Label7, Image5, Imgmailtnv, Imgkalanta, imgloff, imglon, Imgred, Imggreen, Imgworldtime, imgdunvek, imgsmile,
        imgcorvadi, lblstar[33], Imgxo, imgnyxta, imgblue, imgkxo, Imixo, Imgsyn, Imgxoe, IMGVARNO,
        {lblprosopiko, {3, 2}}, lblstar[51], IMGTRANVEL, {lblstar, downFrom(63, 54)}, {Imgcalada, {1, 0}},
        {Image1, {2, 0}}, {lblstar, {53, 52}}, {lblstar, downFrom(50, 37)}, {lblstar, {35, 32, 36}},
        {lblstar, downFrom(31, 0)}, IMGeort,
    });
    // The baubles go first, or Picture4, which spans nearly all of Picture2, would cover them.
    stackFrontToBack({{Picntrin, {14, 13, 12, 11, 10, 7, 8, 3, 5, 0, 4, 9, 1, 6, 2}}, Picture4, Picture3});
    // Text7 leads, so that the open sayings cover the tree and its lights.
    stackFrontToBack({
        Text7,
        {imgbel, {3, 2, 1}}, Image3, imgbel[0], {LBLNTRIN, {5, 1}}, Image1[1], {LBLNTRIN, {0, 4, 3, 2}}, IMGNTRIN,
        {Line1, {0, 1, 2, 3, 4, 5, 6, 7}},
    });
    stackFrontToBack({lblstar[65], lblgennesi});
    // clang-format on
}

// Has no picture of its own, so the painted background shows through and only the pointer and the
// tooltip mark the spot.
Image Form1::hotSpot(const Place& place, const QString& tooltip)
{
    return {*this, {.place = place, .pointer = hand, .tooltip = tooltip}};
}

Image Form1::icon(Point corner, const QString& picture, const QString& tooltip, Visibility visibility)
{
    // The design is filled by position, so these values must keep the order of its fields.
    return {*this, {{corner.left, corner.top, 480, 480}, picture, hand, tooltip, visibility}};
}

Image Form1::carolIcon(Point corner, const QString& title)
{
    return icon(corner, ":/greeting/icons/bell.ico", title);
}

// The label is a child of Picture5 and so disappears with it. The hand fits the click that
// bindPanels gives it, which puts the panel away.
Label Form1::credits(const Place& place, const QString& textFile)
{
    return {Picture5,
            {.place = place,
             .caption = loadText(textFile),
             .font = {"Comic Sans MS", 8.25, Bold},
             .colour = olive,
             .align = Centre,
             .pointer = hand}};
}

// Static, as it touches no member: the caller chooses the container. carolBox puts the box on the
// window, while Text7 goes on Picture3.
TextBox::Design Form1::wordsDesign(const Place& place, const QString& textFile, const BoxLook& look)
{
    return {.place = place,
            .text = loadText(textFile),
            .font = look.font,
            .colour = olive,
            .backColour = peach,
            .align = look.align,
            .selection = look.selection,
            .pointer = look.pointer,
            .tooltip = look.tooltip,
            .visibility = Hidden};
}

TextBox Form1::carolBox(const QString& name, const BoxLook& look)
{
    // The carol boxes all start from this one place, partly beyond the left edge: -4800 + 8130
    // leaves the right side at 3330.
    return {*this, wordsDesign({-4800, 5880, 8130, 1575}, ":/greeting/carols/" + name + ".txt", look)};
}

ControlArray<PictureBox, 15> Form1::makeBaubles()
{
    // Fifteen baubles have fourteen gaps, hence the 14: bauble 0 stands at 0, bauble 7 at 7 * 8280
    // / 14 = 4140 and bauble 14 at 8280.
    return makeControlArray<15>([this](int index) {
        return PictureBox{Picture2,
                          {.place = {static_cast<Twips>(index) * 8280 / 14, 0},
                           .picture = ":/greeting/bauble.jpg",
                           .sizing = PictureBox::AutoSize,
                           .border = Border::None,
                           .visibility = Hidden}};
    });
}

ControlArray<Label, 15> Form1::makeBaubleStars()
{
    return makeControlArray<15>([this](int index) {
        return Label{Picntrin[baubleOfStar[index]], starDesign({{120, 240, 135, 165}})};
    });
}

// Only light 3 starts shown; twinkle brings out the rest.
ControlArray<Line, 8> Form1::makeLights()
{
    return makeControlArray<8>([this](int index) { return Line{Picture3, lights[index]}; });
}

// Each bell is two pictures in one place, of which one is shown: 0 and 1 on the left, 2 and 3 on the right.
ControlArray<Image, 4> Form1::makeBells()
{
    // Bells 0 and 3 start shown, one from each pair. swingBells toggles all four together, which
    // leaves 1 and 2 shown and keeps one bell on each side; toggling fewer would break that.
    return makeControlArray<4>([this](int index) {
        return Image{Picture3,
                     {.place = {index < 2 ? 0.0F : 5400.0F, 0, 1080, 900},
                      .picture = index % 2 == 0 ? ":/greeting/bell-left.jpg" : ":/greeting/bell-right.jpg",
                      .pointer = ":/greeting/icons/bell-pointer.ico",
                      .tooltip = "τη ζωή που ονειρεύεσαι...\"",
                      .visibility = index == 0 || index == 3 ? Shown : Hidden}};
    });
}

ControlArray<Label, 6> Form1::makeRingingWords()
{
    return makeControlArray<6>([this](int index) {
        const auto& [word, left, width] = ringingWords[index];
        return Label{Picture3,
                     {.place = {left, 960, width, 135},
                      .caption = word,
                      .font = {"MS Serif", 6},
                      .colour = red,
                      .state = Label::Disabled,
                      .visibility = index == 0 ? Shown : Hidden}};
    });
}

ControlArray<PictureBox, 29> Form1::makeCards()
{
    // The size is left out because AutoSize takes it from the picture. Cards 0 to 27 have their
    // corners above and to the left of the window, and card 28 just below it, at 11040 against a
    // client height of 11010.
    return makeControlArray<29>([this](int index) {
        return PictureBox{*this,
                          {.place = {cardCorners[index].left, cardCorners[index].top},
                           .picture = ":/greeting/cards/card-" + format(index, u"0#") + ".jpg",
                           .sizing = PictureBox::AutoSize,
                           .border = Border::None,
                           .visibility = Hidden}};
    });
}

ControlArray<Label, 66> Form1::makeStars()
{
    // The stated return type is needed, since the branches yield a PictureBox and a Form1. A
    // star's place counts from its container's corner, so stars 34 and 64 travel with their cards.
    const auto containerOf = [this](int index) -> Container& {
        switch (index) {
        case 34:
            return picball[26];
        case 64:
            return picball[12];
        case 65:
            return Picture4;
        default:
            return *this;
        }
    };
    return makeControlArray<66>([&](int index) { return Label{containerOf(index), starDesign(stars[index])}; });
}

ControlArray<Label, 4> Form1::makeStaffLabels()
{
    // Written out singly because the containers differ: the first two labels lie in card 24, the
    // others on the window.
    return {{
        Label{picball[24], {.visibility = Hidden}},
        Label{picball[24], {.visibility = Hidden}},
        Label{*this, {.place = {1440, 600, 2775, 375}, .visibility = Hidden}},
        Label{*this, {.place = {1320, 840, 2775, 375}, .visibility = Hidden}},
    }};
}

} // namespace greeting
