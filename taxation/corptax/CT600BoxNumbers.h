#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/Date.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// The figures of the tax reconciliation that have a box. Hosts pass the numbers.
enum CT600BoxType : std::int32_t {
    kBoxTaxPayable = 0,
    kBoxRAndDCredit = 1,
    kBoxNotUsed = 2,
    kBoxCreativeCredit = 3,
    kBoxRAndDAndCreativeCredit = 4,
    kBoxLandRemediationCredit = 5,
    kBoxLifeAssuranceCredit = 6,
    kBoxLandRemediationAndLifeAssuranceCredit = 7,
    kBoxFirstYearCredit = 8,
    kBoxRAndDOrCreativeCreditPayable = 9,
    kBoxLandRemediationCreditPayable = 10,
    kBoxFirstYearCreditPayable = 11,
    kBoxRingFenceTax = 12,
    kBoxNorthernIrelandTax = 13,
    kBoxRingFenceSupplementaryCharge = 14,
    kBoxTaxAlreadyPaid = 15,
    kBoxTaxOutstanding = 16,
    kBoxTaxOverpaid = 17,
    kBoxGroupRefundsSurrendered = 18,
    kBoxRAndDCreditsSurrendered = 19,
    kBoxRAndDEnhancedExpenditure = 20,
    kBoxCreativeEnhancedExpenditure = 21,
    kBoxRAndDAndCreativeEnhancedExpenditure = 22,
    kBoxSubcontractedRAndD = 23,
    kBoxVaccineResearch = 24,
    kBoxLandRemediationExpenditure = 25,
};

/// The number and label of one box, before and from version 3 of the CT600, which renumbered the return
/// on 1 April 2015. Either may be empty.
class DOVU_API CCT600BoxNumber final : public CStatelessObject {
public:
    static counted_ptr<CCT600BoxNumber> Create(CT600BoxType type, const std::string& oldBox, const std::string& newBox,
                                               const std::string& oldDescription, const std::string& newDescription);

    CT600BoxType GetCT600BoxType() const { return m_type; }
    std::string GetBoxNumber(const qdt_DATE_VALUE& date) const { return On(date).number; }
    std::string GetBoxDescription(const qdt_DATE_VALUE& date) const { return On(date).description; }

private:
    struct Box {
        std::string number;
        std::string description;
    };

    CCT600BoxNumber(CT600BoxType type, const Box& oldBox, const Box& newBox)
        : m_type(type), m_old(oldBox), m_new(newBox) {}

    const Box& On(const qdt_DATE_VALUE& date) const;

    CT600BoxType m_type;
    Box m_old;
    Box m_new;
};

/// The table of all the boxes, which is empty until it is populated. A copy shares the rows.
class DOVU_API CCT600BoxNumbers final : public CStatelessObject {
public:
    static counted_ptr<CCT600BoxNumbers> Create();

    /// Empty for a type that has no box on that date.
    std::string GetBoxNumber(CT600BoxType type, const qdt_DATE_VALUE& date) const;
    std::string GetBoxDescription(CT600BoxType type, const qdt_DATE_VALUE& date) const;

    bool Populate() override;

private:
    struct Row;

    CCT600BoxNumbers() = default;

    static counted_ptr<CCT600BoxNumber> NewBox(const Row& row);
    counted_ptr<CCT600BoxNumber> Find(CT600BoxType type) const;

    std::vector<counted_ptr<CCT600BoxNumber>> m_boxes;
};

}  // namespace Dovu::BusinessRules::Taxation
