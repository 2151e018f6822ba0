#pragma once

namespace tamvero {

// Installs the catalogs of the user's language, from QLocale::uiLanguages(): Qt's own (its
// dialogs and buttons), and ours, which for languages whose Qt catalog Debian lacks also holds
// the texts of Qt's that the window shows. English, the texts' own language, has a catalog of
// its plural forms only, installed beneath the others.
void InstallTranslations();

}  // namespace tamvero
