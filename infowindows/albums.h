#pragma once

#include "infowindows/common_pictures.h"
#include "runtime/controls.h"

namespace infowindows {

using namespace runtime;

inline constexpr const char* pageIcon = ":/paloria/turn-page.ico";

// Christmas in Paloria. Page 2 is the window's own picture, and page 1 a picture box that covers it.
class FRMPALORIA : public Form {
public:
    FRMPALORIA();

    // Page 1, its way on and its credits.
    PictureBox Picture1{*this, {.picture = ":/paloria/page-1.jpg", .sizing = PictureBox::AutoSize}};
    Image Image1{Picture1,
                 {.place = {12840, 5520, 480, 480},
                  .picture = pageIcon,
                  .pointer = hand,
                  .tooltip = "Περισσότερες Φωτογραφίες"}};
    Label lblmetro{Picture1,
                   {.place = {960, 5760, 11895, 255},
                    .caption = loadText(":/paloria/credits.txt"),
                    .font = {"Verdana", 8.25},
                    .colour = blue}};

    // The way back from page 2.
    Label Label1{*this, {.place = {7200, 5640, 855, 255}, .caption = "Επιστροφή....>", .colour = blue}};
    Image Image2{*this,
                 {.place = {7440, 5160, 480, 480},
                  .picture = pageIcon,
                  .pointer = hand,
                  .tooltip = "Επιστροφή στις πρώτες Φωτογραφίες"}};
};

// Christmas in Belgium: one page, and a box of songs to lay over it.
class FRMdunvek : public Form {
public:
    FRMdunvek();

    // The songs.
    TextBox Text1{*this,
                  {.place = {2520, 1800, 10575, 8895},
                   .text = loadText(":/belgium/songs.txt"),
                   .font = {"Comic Sans MS", 11.25},
                   .align = Centre,
                   .visibility = Hidden}};

    // The labels come before the images so as to lie in front of them.
    const Font pageFont{"MS Serif", 9.75};
    Label Label1{*this, {{2640, 1200, 8535, 255}, loadText(":/belgium/credits.txt"), {"Verdana", 9.75}, blue}};
    Label Label2{*this, {{13080, 10800, 1095, 255}, "Έξοδος..>", pageFont, blue}};
    Label Label3{*this, {{11280, 10800, 1095, 255}, "Συνέχεια...>", pageFont, blue}};
    Label Label4{*this, {{120, 9720, 2175, 495}, "Κτίριο όπου στεγάζεται και το σχολείο μας.", pageFont}};

    Image Image2{*this, {.place = {12360, 10680, 480, 480}, .picture = pageIcon, .pointer = hand}}; // to the songs
    Image Image3{*this, {.place = {13440, 9240, 1815, 1935}, .pointer = hand}};                     // the way out

    Image Image1{*this, {{0, 4800, 2430, 2565}, ":/belgium/drawing.jpg"}};
    Image Image4{*this, {{10200, 720, 555, 405}, ":/belgium/holly.bmp"}};
    Image Image5{*this, {{13080, 5760, 2085, 690}, ":/belgium/garland.gif"}};
    Image Image6{*this, {{4200, 600, 555, 405}, ":/belgium/holly.bmp"}};
    Image Image7{*this, {{0, 8040, 2355, 1725}, ":/belgium/school.jpg"}};
};

} // namespace infowindows
