/*
 * Installs this object's fakes as the platform services and puts the desktop ones back on
 * destruction.
 */
#include "tests/support/fake_services.h"

namespace testing_support {

FakeServices::FakeServices() {
  platform::services() = {&messages, &sound, &pauses, &launcher, &desktop};
}

FakeServices::~FakeServices() { platform::use_desktop_services(); }

}  // namespace testing_support
