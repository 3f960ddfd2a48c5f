/*
 * Adds a business with non-resident company records of chosen types and years, for tests that list
 * or count such clients.
 */
#pragma once

#include <taxation/platform/records/NonResidentRecords.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {

struct TypeAndYear {
    long recordType;
    long taxYear;
};

inline KOMA_INT_REF AddNonResident(const std::vector<TypeAndYear>& records,
                                   short companyType = CompanyType::LimitedCompany) {
    const KOMA_INT_REF business = AddBusiness({.companyType = companyType, .base = 2, .chart = "ELTD"});
    // Numbered from 0, so that two records of the same type and year still differ in sequence. An
    // empty list leaves a business without records.
    long sequence = 0;
    for (const auto& [recordType, taxYear] : records) {
        CNonResidentCompanyBaseDAO record;
        record.SetBusinessNumber(business.InternalId());
        record.SetRecordType(recordType);
        record.SetTaxYear(taxYear);
        record.SetSequence(sequence++);
        EXPECT_TRUE(record.Update());
    }
    return business;
}

}  // namespace Dovu::BusinessRules::Taxation
