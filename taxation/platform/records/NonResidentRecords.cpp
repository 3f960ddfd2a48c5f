/*
 * Defines the non-resident records and registers their key layout as the file qarn7000.nql.
 */
#include <taxation/platform/detail/FileView.h>
#include <taxation/platform/records/NonResidentRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CNonResidentCompanyBaseDAO)
DOVU_DEFINE_RECORD(CNonResidentCompany_NonResidentDataFlagsDAO)

static const std::vector<Detail::FileView::Number> kNonResidentKey = {
    {{0, 4}, "BusinessNumber"}, {{4, 4}, "RecordType"},   {{8, 4}, "TaxYear"},
    {{12, 4}, "Sequence"},      {{16, 4}, "SubSequence"},
};

// The vector above must stay above: statics in one source file are initialised in order of
// definition. Five numbers of 4 bytes make 20, and key and record share them.
static const Detail::RegisteredFileView kNonResidentFile({
    .fileName = "qarn7000.nql",
    .family = CNonResidentCompanyBaseDAO::kFamily,
    .keyNumber = 0,
    .key = kNonResidentKey,
    .record = kNonResidentKey,
    .fields = {},
});

}  // namespace Dovu::DataAccess::TaxationData
