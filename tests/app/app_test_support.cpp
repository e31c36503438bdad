#include "tests/app/app_test_support.h"

#include <QFile>
#include <QFileInfo>

#include "app/ini_store.h"
#include "platform/list_box.h"

namespace app_test {

CurrentDirectory::CurrentDirectory() : previous_(QDir::currentPath()) {
  QDir::setCurrent(dir_.path());
}

CurrentDirectory::~CurrentDirectory() { QDir::setCurrent(previous_); }

std::string CurrentDirectory::path(const std::string& name) const {
  return (dir_.path() + QLatin1Char('/') + QString::fromStdString(name)).toStdString();
}

std::string read_file(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  const QByteArray b = f.readAll();
  return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

void write_file(const std::string& path, const std::string& bytes) {
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string read_key(const std::string& file, std::string_view section, std::string_view key) {
  const app::IniDocument d = app::IniDocument::load(file);
  const std::optional<std::vector<std::string>> lines = d.key_lines(section);
  if (!lines) return "<missing>";
  for (const std::string& line : *lines)
    if (app::prefix_to_equals(line) == key) return d.read(section, key);
  return "<missing>";
}

bool file_exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }

void MainWindowTest::SetUp() { rebuild(); }

void MainWindowTest::TearDown() { form.reset(); }

void MainWindowTest::rebuild() {
  form.reset();
  form = std::make_unique<app::Form1_Quintor>();
  form->quit = [this](int status) { quits.push_back(status); };
  ASSERT_EQ(form->create(), app::Form1_Quintor::Created::shown);
}

int MainWindowTest::row_of(int subject, const std::string& title) const {
  const platform::ListBox& list = form->subject_list(subject);
  for (int i = 0; i < list.count(); ++i)
    if (list.item(i) == title) return i;
  return -1;
}

void MainWindowTest::choose(int subject, const std::string& title) { ASSERT_TRUE(choose_in(*form, subject, title)) << title; }

std::unique_ptr<app::Form1_Quintor> new_main_window() {
  auto w = std::make_unique<app::Form1_Quintor>();
  w->quit = [](int) {};
  EXPECT_EQ(w->create(), app::Form1_Quintor::Created::shown);
  return w;
}

bool choose_in(app::Form1_Quintor& w, int subject, const std::string& title) {
  platform::ListBox& list = w.subject_list(subject);
  for (int i = 0; i < list.count(); ++i) {
    if (list.item(i) != title) continue;
    list.select(i);
    w.select_formula(subject);
    return true;
  }
  return false;
}

}  // namespace app_test
