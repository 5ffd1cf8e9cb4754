/*
 * Chooses the interface language and swaps translators to match. A stored choice wins over the
 * locale list, and whatever is not recognised as English ends up Japanese. Each switch takes both
 * translators out and puts in at most one of them.
 */
#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>

namespace nomorika::ui {
namespace {

constexpr auto settingsKey = "language";

QSettings settings() { return {QSettings::UserScope, QStringLiteral("nomorika"), QStringLiteral("nomorika-loan")}; }

QString codeOf(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

}  // namespace

Language languageOf(const QStringList& uiLanguages) {
  if (uiLanguages.isEmpty()) return Language::Japanese;
  // "en", "en-GB", "en_US" alike; "eo" or "ena" are not English.
  const QString& first = uiLanguages.front();
  bool english = first.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
                 first.startsWith(QLatin1String("en-"), Qt::CaseInsensitive) ||
                 first.startsWith(QLatin1String("en_"), Qt::CaseInsensitive);
  return english ? Language::English : Language::Japanese;
}

std::optional<Language> rememberedLanguage() {
  QString code = settings().value(settingsKey).toString();
  if (code == codeOf(Language::English)) return Language::English;
  if (code == codeOf(Language::Japanese)) return Language::Japanese;
  // A missing or unknown code, such as "fr", counts as no choice, so that the locale decides.
  return std::nullopt;
}

void rememberLanguage(Language language) { settings().setValue(settingsKey, codeOf(language)); }

Language startingLanguage(const std::optional<Language>& remembered, const QStringList& uiLanguages) {
  return remembered.value_or(languageOf(uiLanguages));
}

Translations::Translations(QCoreApplication& app) : QObject{&app} {}

Translations& Translations::of(QCoreApplication& app) {
  // Looked up among the application's children, so that repeated calls share one pair of
  // translators; a second instance could not remove the first one's.
  auto* found = app.findChild<Translations*>(QString{}, Qt::FindDirectChildrenOnly);
  return found ? *found : *new Translations{app};
}

bool Translations::use(Language language) {
  // Both come out first, or the previous language would go on answering. Removing one that is not
  // installed does no harm.
  QCoreApplication::removeTranslator(&program_);
  QCoreApplication::removeTranslator(&qt_);
  // The program's texts are written in Japanese and Qt's in English: each language needs the other's translated.
  if (language == Language::English && program_.load(QStringLiteral(":/nomorika/i18n/nomorika-loan_en.qm"))) {
    language_ = Language::English;
    return QCoreApplication::installTranslator(&program_);
  }
  // Also reached when the English file does not load: the result is then false, even if Qt's
  // Japanese texts do load.
  language_ = Language::Japanese;
  bool qtInJapanese = qt_.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                      QCoreApplication::installTranslator(&qt_);
  return language == Language::Japanese && qtInJapanese;
}

}  // namespace nomorika::ui
