#pragma once
// Biology: biochemistry and human biology (Biologie).

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::biology {

}  // namespace formulas::biology
