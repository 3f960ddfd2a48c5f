/*
 * Keeps the disposals of chargeable assets that one client has for one period, as numbered
 * entries. The collection gives public names to the protected methods of CNumberedList, which do
 * the work. To enter an asset, a caller creates it with GetNextSequenceNo, adds it and persists
 * the list, whereas a removal reaches the store at once.
 */
#pragma once

#include <taxation/partnership/NumberedList.h>
#include <taxation/platform/records/PartnershipRecords.h>

namespace Dovu::BusinessRules::Taxation {

#define CHARGEABLE_ASSET_FIELDS(FIELD)                    \
    FIELD(std::string, Description1, Dis_Desc1)           \
    FIELD(std::string, Description2, Dis_Desc2)           \
    FIELD(std::string, Quote, Dis_Quote)                  \
    FIELD(double, Proceeds, Dis_Proceeds)                 \
    FIELD(std::string, FurtherInformation1, Dis_Further1) \
    FIELD(std::string, FurtherInformation2, Dis_Further2)

/// One disposal of a chargeable asset.
class DOVU_API CChargeableAsset final : public CNumberedPage<CChargeableAsset, CPartnerships_Dis_MasterDAO> {
public:
    DOVU_FIELDS(Fields, CHARGEABLE_ASSET_FIELDS)
    using CNumberedPage::CNumberedPage;
};

/// A partnership's disposals of chargeable assets.
class DOVU_API CChargeableAssetsCollection final
    : public CNumberedList<CChargeableAssetsCollection, CChargeableAsset, CPartnerships_Dis_MasterDAO> {
public:
    /// The period that the list was created with.
    long GetTaxYear() const { return GetPeriodRecNo(); }

    long GetNumberOfAssets() const { return Count(); }
    // Takes a position in the list, which shifts when an earlier asset is removed; the sequence
    // number used below stays with its asset.
    counted_ptr<CChargeableAsset> GetChargeableAsset(long index) const { return At(index); }
    counted_ptr<CChargeableAsset> GetChargeableAssetBySequence(long sequenceNo) const { return Find(sequenceNo); }
    void AddChargeableAsset(counted_ptr<CChargeableAsset> asset) { Add(std::move(asset)); }
    bool RemoveChargeableAsset(long sequenceNo) { return Remove(sequenceNo); }

private:
    using CNumberedList::CNumberedList;
};

}  // namespace Dovu::BusinessRules::Taxation
