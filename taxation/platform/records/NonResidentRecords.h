#pragma once

#include <taxation/platform/Record.h>

namespace Dovu::DataAccess::TaxationData {

#define NON_RESIDENT_COMPANY_KEY(COLUMN) \
    COLUMN(long, BusinessNumber)         \
    COLUMN(long, RecordType)             \
    COLUMN(long, TaxYear)                \
    COLUMN(long, Sequence)               \
    COLUMN(long, SubSequence)

/// The family of a non-resident company's records, which the record file qarn7000.nql also reaches.
/// Record types start at 1. This class itself holds the records of every type that has no class of its own.
class DOVU_API CNonResidentCompanyBaseDAO : public CDOVUBaseDAO {
    DOVU_KEY(CNonResidentCompanyBaseDAO, NON_RESIDENT_COMPANY_KEY)
    DOVU_TYPE_COLUMN(RecordType)
    DOVU_TABLE()
};
DOVU_QUERY(CNonResidentCompanyDAQuery, CNonResidentCompanyBaseDAO, NON_RESIDENT_COMPANY_KEY);

#define NON_RESIDENT_DATA_FLAGS_COLUMNS(COLUMN) COLUMN(bool, NonResidentClientInUse)
DOVU_RECORD(CNonResidentCompany_NonResidentDataFlagsDAO, CNonResidentCompanyBaseDAO, 1000,
            NON_RESIDENT_DATA_FLAGS_COLUMNS);

}  // namespace Dovu::DataAccess::TaxationData
