/*
 * Wires the clicks of two photo windows. In both, one control laid over the page acts as a second
 * view that clicks show and hide, while a click on the window itself unloads it.
 */
#include "infowindows/albums.h"

namespace infowindows {

FRMPALORIA::FRMPALORIA()
    : Form({.caption = "ΧΡΙΣΤΟΥΓΕΝΝΑ ΣΤΗΝ ΠΑΛΟΡΙΑ" + QString(30, u' '),
            .clientSize = {13860, 9210},
            .opening = Maximised,
            .picture = ":/paloria/page-2.jpg",
            .icon = ":/paloria/window.ico"})
{
    // Image1 lies on Picture1, so hiding the box takes its own button away with it.
    Picture1.onClick = Image1.onClick = [this] { Picture1.hide(); };
    Image2.onClick = [this] { Picture1.show(); };
    onClick = [this] { unload(); };
}

FRMdunvek::FRMdunvek()
    : Form({.caption = "ΧΡΙΣΤΟΥΓΕΝΝΑ ΣΤΟ ΒΕΛΓΙΟ",
            .clientSize = {15210, 11145},
            .opening = Maximised,
            .picture = ":/belgium/page.jpg",
            .icon = programIcon})
{
    Image2.onClick = [this] { Text1.show(); };
    Text1.onClick = [this] { Text1.hide(); };
    onClick = Image3.onClick = [this] { unload(); };
}

} // namespace infowindows
