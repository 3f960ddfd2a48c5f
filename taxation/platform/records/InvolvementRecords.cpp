/*
 * Defines the involvement record and registers its byte layout as the file QARN2021.NQL. Each
 * entry pairs an offset with a length: the key takes 11 bytes and the record 20, and `Type` moves
 * from offset 5 in the key to 10 in the record.
 */
#include <taxation/platform/detail/FileView.h>
#include <taxation/platform/records/InvolvementRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CInvolvements_DefaultDAO)

static const Detail::RegisteredFileView kInvolvementFile({
    .fileName = "QARN2021.NQL",
    .family = CInvolvements_DefaultDAO::kFamily,
    .keyNumber = 1,
    .key = {{{0, 1}, "Business_type"}, {{1, 4}, "Business_id"}, {{5, 2}, "Type"}, {{7, 4}, "Involvement_no"}},
    .record = {{{0, 1}, "Business_type"},
               {{1, 4}, "Business_id"},
               {{5, 1}, "Involved_type"},
               {{6, 4}, "Involved_id"},
               {{10, 2}, "Type"},
               {{12, 4}, "Involvement_no"},
               {{16, 4}, "Date_started"}},
    .fields = {{101, "END_DATE"}},
});

}  // namespace Dovu::DataAccess::TaxationData
