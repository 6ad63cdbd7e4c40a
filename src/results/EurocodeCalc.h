// The steel member check: classification, buckling, effective sections, the
// check of one member with its justification, and the check of all members.
#pragma once

#include "results/BucklingReductions.h"
#include "results/CheckAllMembers.h"
#include "results/EffectiveSection.h"
#include "results/MemberCheck.h"
#include "results/SectionClass.h"
