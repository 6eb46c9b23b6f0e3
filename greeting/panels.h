#pragma once

#include "greeting/form1.h"

// The centre panel, and the introduction and closing panel in front of it.
namespace greeting {

void layOutPanels(Form1& form);
void bindPanels(Form1& form);

} // namespace greeting
