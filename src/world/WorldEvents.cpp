/*
 * Defines one WorldEvents at namespace scope; its listener starts null.
 */
#include "world/WorldEvents.h"

WorldEvents worldEvents;
