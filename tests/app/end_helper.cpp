// Runs the program as main() does, in the folder given, with recording services:
//
//   end_helper DIR
//
// Once the window is up it chooses "Kaufmännisches Rechnen - Prozentrechnung", types 123
// and 5 into its two boxes and prints "ready"; when its message loop has ended it prints
// "ending". The history keeps typed inputs in memory for an hour here, so only the program's
// end can bring them to the file; another instance's lock is waited for half a second at
// the end. The end test starts it as a process of its own and ends it as a desktop would.

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "app/application.h"
#include "app/main_window.h"
#include "app/subjects.h"
#include "catalogue/catalogue.h"
#include "platform/list_box.h"
#include "store/file_lock.h"
#include "store/history_file.h"
#include "tests/support/fake_services.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  QApplication qt(argc, argv);
  if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) return 2;
  testing_support::FakeServices services;
  services.sound.file_exists = false;
  store::set_history_write_delay(std::chrono::hours(1));
  store::set_lock_patience({std::chrono::milliseconds(5), std::chrono::milliseconds(500)});
  QObject::connect(&qt, &QCoreApplication::aboutToQuit, [] {
    std::puts("ending");
    std::fflush(stdout);
  });
  QTimer::singleShot(0, [] {
    app::Form1_Quintor* form = app::main_form;
    if (!form) return;
    platform::ListBox& list = form->subject_list(app::mathematik);
    for (int i = 0; i < list.count(); ++i)
      if (list.item(i) == txt("Kaufmännisches Rechnen - Prozentrechnung")) list.select(i);
    form->select_formula(app::mathematik);
    QTest::keyClicks(form->textb_parameter[0]->widget(), QStringLiteral("123"));
    QTest::keyClicks(form->textb_parameter[1]->widget(), QStringLiteral("5"));
    std::puts("ready");
    std::fflush(stdout);
  });
  app::ApplicationClass application;
  return application.run();
}
