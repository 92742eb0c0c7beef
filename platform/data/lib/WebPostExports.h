#pragma once

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::data {

/// Adds the data library's HTTP post to the export table:
/// "WEB:POST@FsbsbsbsbsbllRsbRsbRlOUc" (its result as the call's answer; the
/// buffers a caller would pass by reference are the export's own) and
/// "WEB:POST:INIT@F". Missing trailing arguments are empty texts and the
/// default time-outs.
void registerWebPostExports(runtime::ExportTable& table);

}  // namespace kantova::data
