#pragma once

#include "classlib/res/resource_set.h"

// The resource sets of the three classic-frame programs, built on first use.
const ResourceSet& PendrelResources();
const ResourceSet& ZorbelResources();
const ResourceSet& YalticResources();
