#pragma once

#include "rules/Report.h"

// The rules over the configs the config library holds now, as the data
// checker and a reload of the running game both apply them: every fallback
// the game would take is added to the report.
void checkConfigs(Report& report);
// A configs folder that gives no settings, which cannot be read or holds no
// config "general" of type "general", is a finding; true when there was one.
bool reportNoSettings(Report& report);
// The files and entries the config library refused so far, each at its line.
void reportRefusals(Report& report);
