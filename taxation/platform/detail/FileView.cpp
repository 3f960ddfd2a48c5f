#include <taxation/platform/detail/FileView.h>

#include <algorithm>
#include <concepts>
#include <cstring>
#include <map>

namespace Dovu::Platform::Detail {
namespace {

using Numbers = std::vector<FileView::Number>;

std::map<std::string, FileView>& Views() {
    static std::map<std::string, FileView> views;
    return views;
}

std::size_t Extent(const Numbers& numbers) {
    std::size_t extent = 0;
    for (const auto& [place, column] : numbers) extent = std::max(extent, place.offset + place.width);
    return extent;
}

/// 0 for a column that the buffer does not hold.
std::int64_t ValueIn(const unsigned char* buffer, const Numbers& numbers, std::string_view column) {
    const auto number = std::ranges::find(numbers, column, &FileView::Number::column);
    return number == numbers.end() ? 0 : number->place.Get(buffer);
}

template <class Function>
void WithInteger(CDOVUBaseDAO& stored, const char* column, Function function) {
    WithColumn(stored, column, [&]<class Value>(Value& value) {
        if constexpr (std::integral<Value>) function(value);
    });
}

void CopyOut(CDOVUBaseDAO& stored, const Numbers& numbers, unsigned char* buffer) {
    for (const FileView::Number& number : numbers) {
        WithInteger(stored, number.column, [&](std::int64_t value) { number.place.Put(buffer, value); });
    }
}

// A field of another length than a double's is no amount: it reads as zeros and writes nothing.
void ToVariable(double value, const FieldEntry& field) {
    if (field.length == sizeof value) std::memcpy(field.value, &value, sizeof value);
}

void FromVariable(double& value, const FieldEntry& field) {
    if (field.length == sizeof value) std::memcpy(&value, field.value, sizeof value);
}

void ToVariable(std::int64_t value, const FieldEntry& field) {
    Place{0, static_cast<std::size_t>(field.length)}.Put(static_cast<unsigned char*>(field.value), value);
}

void FromVariable(std::int64_t& value, const FieldEntry& field) {
    value = Place{0, static_cast<std::size_t>(field.length)}.Get(static_cast<unsigned char*>(field.value));
}

void ToVariable(const std::string& value, const FieldEntry& field) {
    Fill(field, value);
}

void FromVariable(std::string& value, const FieldEntry& field) {
    value = BytesOf(field);
}

class ViewFile final : public OpenFile {
public:
    explicit ViewFile(const FileView& view) : m_view(view) {}

    int KeyNumber() const override { return m_view.keyNumber; }

private:
    std::size_t ShortestRecord() const override { return Extent(m_view.record); }
    std::size_t ShortestKey() const override { return Extent(m_view.key); }

    counted_ptr<CDOVUBaseDAO> Lookup(Comparison comparison) override {
        Search search{comparison, {}, 1};
        for (const auto& [place, column] : m_view.key) search.filters[column] = place.Get(key);
        return HandleAt(FindInFamily(m_view.family, search), 0);
    }

    // The class that stands for the record type in the buffer, or else the family's general class.
    counted_ptr<CDOVUBaseDAO> NewRecord() override {
        counted_ptr<CDOVUBaseDAO> general;
        for (const RecordClass* recordClass : ClassesOf(m_view.family)) {
            const counted_ptr<CDOVUBaseDAO> candidate(recordClass->make());
            if (!candidate->FixedTypeColumn()) {
                general = candidate;
            } else if (FixedType(*candidate) == ValueIn(record, m_view.record, candidate->FixedTypeColumn())) {
                return candidate;
            }
        }
        return general;
    }

    static std::int64_t FixedType(CDOVUBaseDAO& stored) {
        std::int64_t type = 0;
        WithInteger(stored, stored.FixedTypeColumn(), [&](std::int64_t value) { type = value; });
        return type;
    }

    void FillBuffers(CDOVUBaseDAO& stored) override {
        CopyOut(stored, m_view.key, key);
        CopyOut(stored, m_view.record, record);
    }

    void TakeRecordBuffer(CDOVUBaseDAO& stored) override {
        for (const FileView::Number& number : m_view.record) {
            WithInteger(stored, number.column, [&](std::int64_t& value) { value = number.place.Get(record); });
        }
    }

    void CopyKeyToRecord() override {
        for (const auto& [place, column] : m_view.record) place.Put(record, ValueIn(key, m_view.key, column));
    }

    template <class Function>
    void WithField(CDOVUBaseDAO& stored, std::int32_t id, Function function) const {
        const auto field = std::ranges::find(m_view.fields, id, &FileView::Field::id);
        if (field != m_view.fields.end()) WithColumn(stored, field->column, function);
    }

    void ReadField(CDOVUBaseDAO& stored, const FieldEntry& field) override {
        WithField(stored, field.id, [&](const auto& value) { ToVariable(value, field); });
    }

    void WriteField(CDOVUBaseDAO& stored, const FieldEntry& field) override {
        WithField(stored, field.id, [&](auto& value) { FromVariable(value, field); });
    }

    bool IsEmpty(CDOVUBaseDAO& stored) override { return Detail::HoldsNothing(stored); }

    const FileView& m_view;
};

}  // namespace

RegisteredFileView::RegisteredFileView(FileView view) {
    std::string name = FoldedName(view.fileName);
    Views().emplace(std::move(name), std::move(view));
}

std::unique_ptr<OpenFile> OpenView(std::string_view fileName) {
    const auto view = Views().find(FoldedName(fileName));
    return view == Views().end() ? nullptr : std::make_unique<ViewFile>(view->second);
}

}  // namespace Dovu::Platform::Detail
