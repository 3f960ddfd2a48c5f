#pragma once

#include <taxation/assets/Asset.h>

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

class CAssetPeriodCollection;
class RestrictedCars;

/// A client's fixed-asset register: the assets of its chart, read in order of group and number.
///
/// The broker's register learns of each save of the client's assets in this process once it commits, and then
/// shows what a read would: a new object for each asset written, in its place by group and number. A register
/// that is sorted another way, or holds an asset that was never stored, is read again in place instead, which
/// loses its order and any unsaved changes. What other processes store reaches it through the broker's events.
class DOVU_API CAssetCollection final : public CBusinessObjectBase {
public:
    /// The cars are checked against their allowances in the period of account that holds `periodStart`.
    /// The period's end has no effect.
    static counted_ptr<CAssetCollection> Create(const KOMA_INT_REF& client, long periodStart, long periodEnd);

    long GetNumberOfAssets() const { return static_cast<long>(m_assets.size()); }
    auto begin() const { return m_assets.begin(); }
    auto end() const { return m_assets.end(); }

    /// An empty handle when there is no such asset.
    counted_ptr<CAsset> GetAsset(long index) const { return HandleAt(m_assets, index); }
    counted_ptr<CAsset> GetAsset(long group, long assetNo) const;

    /// Appends; an empty handle is ignored.
    void Add(counted_ptr<CAsset> asset);

    /// One more than the group's highest number: gaps are not filled. 0, which is never stored, when the
    /// last read met a fault: the stored assets it missed may hold any number.
    long GetNextFreeAssetNumber(long group) const;

    /// These three do nothing unless the register is populated. Ties go by group and number.
    void SortByGroupNumber();
    void SortByDateOfPurchase();
    void SortByGroupNumberByDateOfPurchase(bool descending);

    /// The cars group comes last. This one sorts any register.
    void SortByCarsAndNonCarsByPurchaseDate();

    /// The AIA of a CTAP, 1 to 4, on the assets that were bought from `start` to `end` and are neither
    /// pooled nor given 100%. It is the AIA claimed, before any reduction for private use: the claim is
    /// what uses up the limit. A trade of 0 is every trade.
    double GetAIAClaimedForShortLifeAssets(counted_ptr<CAssetPeriodCollection> assetPeriods,
                                           const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, long ctap,
                                           long multipleTradeID) const;
    double GetAIAClaimedForShortLifeAssets(const KOMA_INT_REF& client, const std::string& chart, long periodRecNo,
                                           const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, long ctap,
                                           long multipleTradeID) const;

    bool HasAssetsQualifyingAsECAForFreeports() const;

    // What the last read found, with what the register has learnt of saves since. `Add` and `Clear` leave these as
    // they are.

    bool HasImportedAssets() const { return !m_found.importedAssets.empty(); }
    bool HasNewCapitalAllowanceAssetsFromFAR() const { return !m_found.newAssets.empty(); }
    bool HasMotorVehiclesNeedingWDARecalculation() const {
        return !m_found.restrictedCars.empty() || HasCarsWithIncorrectWDAFlags();
    }
    bool HasCarsWithIncorrectWDAFlags() const { return !m_found.wrongFYA100.empty() || !m_found.wrongPool.empty(); }

    // Each of the next two is one save, after which the register is read again. One that fails is
    // reported and changes nothing.

    /// Takes the 100% allowance from cars above the lower CO2 limit, and moves those above the upper
    /// limit from the general to the special-rate pool.
    void FixCarsWithIncorrectWDAFlags();
    void ClearNewFlagFromAnyAssetsCreatedInFAR();

    /// A header and a line for each asset, which `CAssetImportExport` reads back.
    std::string GetCSVExportString() const;

    /// Also resets `IsPopulated`.
    void Clear() override;
    /// Appends the stored assets. True, with nothing changed, for a client without a chart.
    bool Populate() override;
    /// Stores every asset, in one save; true only if all were stored. It deletes none.
    bool Persist() override;

protected:
    virtual bool Delete() { return false; }

private:
    friend class CAsset;

    /// The assets that each check found, by group and number, so that a save of one asset changes only its own.
    struct Findings {
        std::set<AssetKey> newAssets;
        std::set<AssetKey> importedAssets;
        std::set<AssetKey> restrictedCars;
        std::set<AssetKey> wrongFYA100;
        std::set<AssetKey> wrongPool;
    };

    /// What a save wrote of one asset: where it was stored before, if it was, its record as written, and the object
    /// that wrote it.
    struct StoredAsset {
        std::optional<AssetKey> before;
        CFixedAsset_assetDAO record;
        const CAsset* writer = nullptr;
    };

    CAssetCollection(const KOMA_INT_REF& client, long periodStart) : m_client(client), m_periodStart(periodStart) {}

    /// Once the running save commits, the broker's register of the client learns that `writer` wrote `record`.
    static void LearnOnCommit(const KOMA_INT_REF& client, const std::optional<AssetKey>& before,
                              CFixedAsset_assetDAO record, const CAsset* writer);
    /// Takes in what a save that has committed wrote, or reads the register again where it cannot.
    void Learn(const std::deque<StoredAsset>& stored);
    /// Where the asset stored under the key stands, or would stand, at `from` or after; valid while `m_inStoredOrder`
    /// holds.
    std::size_t PlaceOf(const AssetKey& key, std::size_t from) const;
    /// Puts a new asset from what was written in its place, at `from` or after, and gives that place; where the
    /// register holds the asset that wrote it there, keeps that one, which a host may hold.
    std::size_t TakeIn(const StoredAsset& written, std::size_t from, RestrictedCars& restrictedCars);
    void KeepStoredOrderAfter(bool sorted);

    void Check(const CAsset& asset, RestrictedCars& restrictedCars);
    void CheckNewCapitalAllowanceAssetsFromFAR(const CAsset& asset);
    void CheckForImportedAssets(const CAsset& asset);
    void CheckMotorVehicleWDA(const CAsset& asset, RestrictedCars& restrictedCars);
    void ForgetFindings(const AssetKey& key);

    /// Writes back each stored asset that `repair` changes and gives true for.
    void RepairRecords(const std::function<bool(CFixedAsset_assetDAO&)>& repair);

    KOMA_INT_REF m_client;
    qdt_DATE_VALUE m_periodStart;
    int m_companyType = 0;  ///< as the last read found it
    std::vector<counted_ptr<CAsset>> m_assets;
    /// Every asset was stored, and they stand in order of the group and number they are stored under.
    bool m_inStoredOrder = true;
    Findings m_found;
};

/// Tells a host's dialog whether an asset may move to another group.
class DOVU_API CAssetGroupChangeValidation final : public CStatelessObject {
public:
    static counted_ptr<CAssetGroupChangeValidation> Create();

    /// True when the asset has no record in any other period of account; false also when a read fails.
    /// It has the broker read the client's register and asset periods again.
    bool IsValidToChangeGroup(const KOMA_INT_REF& client, const std::string& chart, long periodRecNo, long group,
                              long assetNo) const;

private:
    CAssetGroupChangeValidation() = default;
};

}  // namespace Dovu::BusinessRules::Taxation
