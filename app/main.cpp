// Quintor: a formula collection and calculator for school and study.

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/application.h"
#include "platform/font.h"

int main(int argc, char** argv) {
  // The menu stays in the window, as the program was made: a desktop's global menu bar
  // would also be looked for over the session bus before the window is shown.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quintor"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));
  QApplication::setDesktopFileName(QStringLiteral("quintor"));
  // The windows' own font, also for message boxes and menus.
  const platform::FontDescriptor base = platform::FontDescriptor::parse("8.MS Sans Serif");
  QFont font(QString::fromStdString(base.family));
  font.setPixelSize(base.pixel_size());
  QApplication::setFont(font);

  // The toolkit's own texts (message box buttons, edit menus) in German, like the program's.
  QTranslator toolkit_texts;
  if (toolkit_texts.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&toolkit_texts);

  app::ApplicationClass application;
  return application.run();
}
