#pragma once

#include <taxation/platform/Export.h>

#include <memory>

namespace Dovu::DataAccess::TaxationData {
class CDOVUBaseDAO;
}

namespace Dovu::Platform {

namespace Detail {
class ImageMap;
}

/// What one object has read of the store and last wrote to it, record by record: the basis on which its
/// saves write only what it changed, whatever other writers have stored since.
///
/// While its `Scope` is open, a `Read` notes what it found, unless the record is noted already, and a
/// write notes what it stored; `CDOVUBaseDAO::Update` then writes only the columns that differ from the
/// noted record. A copy is independent of its source, as a clone of a page is of the page.
class DOVU_API RecordImages {
public:
    RecordImages();
    RecordImages(const RecordImages& other);
    RecordImages& operator=(const RecordImages& other);
    ~RecordImages();

    /// Before a forced read, which replaces whatever was read before.
    void Forget();

    /// Notes what `record`, just read or found by a query, says of the store: its columns, or that there
    /// was no such record when its `Read` was false.
    void Remember(const DataAccess::TaxationData::CDOVUBaseDAO& record);

    /// The same, for the images of the scope that is open, if there is one.
    static void RememberInOpenScope(const DataAccess::TaxationData::CDOVUBaseDAO& record);

    /// Makes these the images that reads and writes note, until it closes. Scopes nest; the innermost counts.
    class DOVU_API Scope {
    public:
        explicit Scope(RecordImages& images);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

private:
    /// Shared only with a running save, which puts an image back if it is undone.
    std::shared_ptr<Detail::ImageMap> m_images;
};

}  // namespace Dovu::Platform
