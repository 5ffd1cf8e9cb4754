#pragma once

#include <QObject>
#include <QStringList>
#include <QTranslator>
#include <optional>

class QCoreApplication;

namespace nomorika::ui {

// The interface's languages; Japanese is the one the program is written in.
enum class Language { Japanese, English };

// English when the first of the user's interface languages (QLocale::uiLanguages, best first) is English.
Language languageOf(const QStringList& uiLanguages);

// The language the user chose in the program, if ever; it wins over the locale.
std::optional<Language> rememberedLanguage();
// Keeps the choice for the next start: the only thing the program writes unasked.
void rememberLanguage(Language language);

// The application's translators, the program's own and Qt's, for one language at a time.
// Installing them makes Qt send every widget a LanguageChange, which retranslates it.
class Translations : public QObject {
  Q_OBJECT

 public:
  // The application's, made on first use and owned by the application.
  static Translations& of(QCoreApplication& app);

  Language language() const { return language_; }
  // False when a translation could not be loaded; the texts stay Japanese then.
  bool use(Language language);

 private:
  explicit Translations(QCoreApplication& app);

  Language language_ = Language::Japanese;
  QTranslator program_;
  QTranslator qt_;
};

// At start: the remembered choice, else the locale's language.
Language startingLanguage(const std::optional<Language>& remembered, const QStringList& uiLanguages);

}  // namespace nomorika::ui
