// The default library: the dimension tables in tools/sections turned into
// library sections, with the usual structural steels.
#pragma once

#include <string>

#include "model/Kern.h"
#include "model/Result.h"

namespace sections {

// Reads ipe.csv, hea.csv, heb.csv, hem.csv, upn.csv, chs.csv and rhs.csv from `folder`.
TResult<TLibrary> DefaultLibrary(const std::string& folder);

} // namespace sections
