#pragma once

#include <taxation/platform/CountedPtr.h>

#include <utility>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// The sale of an asset, or of a part of it. Disposals are the host's to fill, and are never stored.
class DOVU_API CAssetDisposal {
public:
    static counted_ptr<CAssetDisposal> Create(long date, double value, double amountSold) {
        return counted_ptr(new CAssetDisposal(date, value, amountSold));
    }
    virtual ~CAssetDisposal() = default;

    long GetAssetDisposalDate() const { return m_date; }
    double GetAssetDisposalValue() const { return m_value; }
    double GetAmountOfAssetSold() const { return m_amountSold; }

    void Clear() { *this = CAssetDisposal(0, 0, 0); }

private:
    CAssetDisposal(long date, double value, double amountSold)
        : m_date(date), m_value(value), m_amountSold(amountSold) {}

    long m_date;
    double m_value;
    double m_amountSold;
};

/// An asset's disposals, in the order in which they were added.
class DOVU_API CDisposalOfAssetsCollection {
public:
    static counted_ptr<CDisposalOfAssetsCollection> Create() { return counted_ptr(new CDisposalOfAssetsCollection); }
    virtual ~CDisposalOfAssetsCollection() = default;

    long GetNumberOfDisposals() const { return static_cast<long>(m_disposals.size()); }
    counted_ptr<CAssetDisposal> GetDisposals(int index) const { return HandleAt(m_disposals, index); }
    std::vector<counted_ptr<CAssetDisposal>> GetAssetDisposals() const { return m_disposals; }

    /// An empty handle adds nothing.
    void Add(counted_ptr<CAssetDisposal> disposal) {
        if (disposal) m_disposals.push_back(std::move(disposal));
    }
    void Clear() { m_disposals.clear(); }

private:
    CDisposalOfAssetsCollection() = default;

    std::vector<counted_ptr<CAssetDisposal>> m_disposals;
};

}  // namespace Dovu::BusinessRules::Taxation
