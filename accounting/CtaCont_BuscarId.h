#pragma once

#include <cstdint>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::accounting {

/// "CtaCont:BuscarId" (export CTACONT:BUSCARID@Fsbl): the account that the
/// alias number (given as text) denotes at `date`, a day number: the account
/// with that alias whose validity holds the date, where a validity date of 0
/// is no bound. Leaves the account in the CTACONT buffer and gives its id;
/// when there is none (an alias that is no number, no account with that
/// alias, or none valid at the date) the buffer is cleared and the answer is
/// 0, so a caller never shows the account of another alias or date. Should
/// two accounts of one alias overlap, the one with the latest start wins.
runtime::Long CTACONT_BUSCARID(std::string_view alias, std::int32_t date);
/// "CtaCont2:BuscarId" (export CTACONT2:BUSCARID@Fsbl): the same into the
/// CTACONT2 buffer; the CTACONT buffer keeps its row.
runtime::Long CTACONT2_BUSCARID(std::string_view alias, std::int32_t date);

}  // namespace kantova::accounting
