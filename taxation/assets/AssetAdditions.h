#pragma once

#include <taxation/platform/CountedPtr.h>

#include <utility>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// Later spending on an asset. Additions are the host's to fill, and are never stored.
class DOVU_API CAssetAddition {
public:
    static counted_ptr<CAssetAddition> Create(long date, double value) {
        return counted_ptr(new CAssetAddition(date, value));
    }
    virtual ~CAssetAddition() = default;

    long GetAssetAdditionDate() const { return m_date; }
    double GetAssetAdditionValue() const { return m_value; }

    void Clear() { *this = CAssetAddition(0, 0); }

private:
    CAssetAddition(long date, double value) : m_date(date), m_value(value) {}

    long m_date;
    double m_value;
};

/// An asset's additions, in the order in which they were added.
class DOVU_API CAssetAdditionsCollection {
public:
    static counted_ptr<CAssetAdditionsCollection> Create() { return counted_ptr(new CAssetAdditionsCollection); }
    virtual ~CAssetAdditionsCollection() = default;

    long GetNumberOfAdditions() const { return static_cast<long>(m_additions.size()); }
    counted_ptr<CAssetAddition> GetAdditions(int index) const { return HandleAt(m_additions, index); }
    std::vector<counted_ptr<CAssetAddition>> GetAssetAdditions() const { return m_additions; }

    /// An empty handle adds nothing.
    void Add(counted_ptr<CAssetAddition> addition) {
        if (addition) m_additions.push_back(std::move(addition));
    }
    void Clear() { m_additions.clear(); }

private:
    CAssetAdditionsCollection() = default;

    std::vector<counted_ptr<CAssetAddition>> m_additions;
};

}  // namespace Dovu::BusinessRules::Taxation
