#pragma once

// Mark the texts that the window's catalogs hold: the build has lupdate read these as Qt's own
// markers of translatable text. The text itself stays as it is. The converter's own words are
// not marked; of a counted text, the catalogs hold the plural forms, English included.
#define TAMVERO_TEXT(context, text) text
#define TAMVERO_COUNTED_TEXT(context, text) text
