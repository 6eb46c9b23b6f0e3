#pragma once

// All that a form's design is written in.
#include "runtime/buttons.h"
#include "runtime/form.h"
#include "runtime/frame.h"
#include "runtime/image.h"
#include "runtime/label.h"
#include "runtime/line.h"
#include "runtime/list_box.h"
#include "runtime/picture_box.h"
#include "runtime/resources.h"
#include "runtime/table.h"
#include "runtime/text_box.h"
#include "runtime/timer.h"
