#pragma once

// Mark the reasons of failures that both front ends say, which the window's catalogs hold: the
// build has lupdate read these as Qt's own markers of translatable text. The text itself stays
// as it is.
#define TAMVERO_TEXT(context, text) text
