#pragma once

class QApplication;

namespace nomorika::ui {

// Qt's own texts (a field's context menu and the like) in Japanese; false
// when the translation is not installed.
bool installJapaneseTranslations(QApplication& app);

// Whether a window system can be reached; tells why on standard error if not.
bool displayAvailable();

}  // namespace nomorika::ui
