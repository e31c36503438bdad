// The yardstick of the start-up benchmark: a bare Qt Widgets window holding one list of the
// program's 421 list titles, nothing else.

#include <QApplication>
#include <QListWidget>

#include "catalogue/catalogue.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QListWidget list;
  list.setWindowTitle(QStringLiteral("Bare window"));
  for (catalogue::Group subject : {catalogue::Group::mathematics_titles, catalogue::Group::physics_titles,
                                   catalogue::Group::chemistry_titles, catalogue::Group::computer_science_titles,
                                   catalogue::Group::biology_titles})
    for (std::string_view title : catalogue::texts_of(subject))
      list.addItem(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
  list.resize(800, 570);
  list.show();
  return QApplication::exec();
}
