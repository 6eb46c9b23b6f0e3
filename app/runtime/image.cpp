/*
 * An image is a Surface in the drawn layer, given an invalid QColor because it has no background
 * colour.
 */
#include "runtime/image.h"

#include "runtime/widgets/surface.h"

namespace runtime {

Image::Image(Container& container, const Design& design)
    : Control(container, Layer::Drawn, new Surface(design.picture, QColor()), design.place, design.visibility)
{
    setPointerAndTooltip(design.pointer, design.tooltip);
}

} // namespace runtime
