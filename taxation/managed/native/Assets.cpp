/*
 * Gives managed callers flat entry points to assets, asset registers and the CSV import. A handle
 * arrives as a `Share` and is resolved to its native object, and text and client references are
 * converted on the way in. The handwritten entries do all their work inside `Guarded`, conversions
 * included. An asset made here reaches a register only when the caller adds it.
 */
#include <taxation/assets/AssetImportExport.h>
#include <taxation/managed/native/EntryPoint.h>

namespace Dovu::BusinessRules::Taxation::ManagedWrapper {
namespace {

using Asset = CAsset;
using Register = CAssetCollection;
using Import = CAssetImportExport;

// Account text goes through the import class's own parser, so the setters below need no second
// reading of the format.
DOVU_ACCOUNT ParseAccount(Text text) {
    DOVU_ACCOUNT account;
    Import::String2Account(ToNative(text), &account);
    return account;
}

}  // namespace

// An asset

DOVU_GETTER(Asset, std::int32_t, GetCompanyType)
DOVU_STRUCT_GETTER(Asset, Client, GetClient)
DOVU_PROPERTY(Asset, std::int32_t, AssetNo)
DOVU_PROPERTY(Asset, std::int32_t, Group)
DOVU_PROPERTY(Asset, std::int32_t, Policy_index)
DOVU_PROPERTY(Asset, Text, Desc1)
DOVU_PROPERTY(Asset, Text, Supplier)
DOVU_PROPERTY(Asset, Text, Purchaser)
DOVU_PROPERTY(Asset, Text, Insurance_co)
DOVU_PROPERTY(Asset, double, Price)
DOVU_PROPERTY(Asset, double, Net_book_value)
DOVU_PROPERTY(Asset, double, Ins_value)
DOVU_PROPERTY(Asset, double, Residual_value)
DOVU_PROPERTY(Asset, double, Disposal_value)
DOVU_PROPERTY(Asset, Day, Purchase_date)
DOVU_PROPERTY(Asset, Day, Date_start)
DOVU_PROPERTY(Asset, Day, Date_end)
DOVU_PROPERTY(Asset, Day, Disposal_date)
DOVU_STRUCT_GETTER(Asset, DOVU_ACCOUNT, GetPl_ac)
DOVU_STRUCT_GETTER(Asset, DOVU_ACCOUNT, GetLoss_on_disp)
DOVU_SETTER(Asset, double, SetPurchase_ExchangeRate)
DOVU_SETTER(Asset, double, SetDisposal_ExchangeRate)
DOVU_SETTER(Asset, bool, SetAssetWasImportedFromCSV)
DOVU_SETTER(Asset, bool, SetAssetWasImportedFromCSVShowIcon)
DOVU_GETTER(Asset, bool, Persist)

DOVU_ENTRY(bool, Asset_SetPl_ac, const Share* self, Text account) {
    return Guarded([&] { Object<Asset>(self).SetPl_ac(ParseAccount(account)); });
}

DOVU_ENTRY(bool, Asset_SetLoss_on_disp, const Share* self, Text account) {
    return Guarded([&] { Object<Asset>(self).SetLoss_on_disp(ParseAccount(account)); });
}

/// A new asset with the source's book details, excluded from capital allowances.
DOVU_ENTRY(Share*, Asset_CreateFrom, const Share* source) {
    // Copies field by field, so a further detail needs its own line here. The new asset is neither
    // stored nor added to a register: the caller does that.
    return Guarded([&] {
        const Asset& from = Object<Asset>(source);
        // Company type and client are given at creation; the entries above offer only getters for
        // them.
        const auto asset = Asset::Create(from.GetCompanyType(), from.GetClient());
        asset->TakePracticeOf(from);
        // The number and group are the source's: from asset 12 of group 3 comes another 12 of
        // group 3, until the caller sets a different number.
        asset->SetAssetNo(from.GetAssetNo());
        asset->SetGroup(from.GetGroup());
        asset->SetDesc1(from.GetDesc1());
        asset->SetPurchase_date(from.GetPurchase_date());
        asset->SetPrice(from.GetPrice());
        asset->SetSupplier(from.GetSupplier());
        asset->SetNet_book_value(from.GetNet_book_value());
        asset->SetPolicy_index(from.GetPolicy_index());
        asset->SetDate_start(from.GetDate_start());
        asset->SetDate_end(from.GetDate_end());
        asset->SetIns_value(from.GetIns_value());
        asset->SetInsurance_co(from.GetInsurance_co());
        asset->SetDisposal_date(from.GetDisposal_date());
        asset->SetDisposal_value(from.GetDisposal_value());
        asset->SetPurchaser(from.GetPurchaser());
        // Set whatever the source's own flag says.
        asset->SetCAexclude_flag(kFlagSet);
        return asset;
    });
}

// A register

DOVU_GETTER(Register, std::int32_t, GetNumberOfAssets)
DOVU_GETTER(Register, bool, HasImportedAssets)
DOVU_GETTER(Register, bool, EnsurePersisted)

DOVU_ENTRY(Share*, Register_GetAsset, const Share* self, std::int32_t index) {
    return Guarded([&] { return Object<Register>(self).GetAsset(index); });
}

DOVU_ENTRY(bool, Register_Add, const Share* self, const Share* asset) {
    // The register is handed the counted pointer held by the share, not a copy of the asset. The
    // cast is to a reference, so a share of another type throws `std::bad_cast`, inside `Guarded`.
    return Guarded([&] { Object<Register>(self).Add(dynamic_cast<const ShareOf<Asset>&>(Held(asset)).CountedPtr()); });
}

DOVU_ENTRY(std::int32_t, Register_GetNextFreeAssetNumber, const Share* self, std::int32_t group) {
    // Numbers are sought within one group. This entry assigns nothing, so the caller sets the
    // result as the asset's `AssetNo`.
    return Guarded([&] { return Object<Register>(self).GetNextFreeAssetNumber(group); });
}

// An import

DOVU_GETTER(Import, Text, GetErrorString)
DOVU_GETTER(Import, Text, GetInvalidHeadersString)

DOVU_ENTRY(Share*, Import_GetAssetCollectionFromCSV, const Share* self, Client client, std::int32_t periodStart,
           std::int32_t periodEnd, Text csv) {
    // The error texts are read from the same import object, so the caller keeps its handle after
    // this call.
    return Guarded([&] {
        return Object<Import>(self).GetAssetCollectionFromCSV(ToNative(client), periodStart, periodEnd, ToNative(csv));
    });
}

}  // namespace Dovu::BusinessRules::Taxation::ManagedWrapper
