#pragma once

#include "greeting/form1.h"

// The nine carols and the sayings, of which at most one is open.
namespace greeting {

void placeCarols(Form1& form);
void closeCarols(Form1& form);

// Closes the sayings as well.
void closetexts(Form1& form);

// The two hint areas come and go together.
void setHints(Form1& form, Visibility visibility);

void bindTexts(Form1& form);

} // namespace greeting
