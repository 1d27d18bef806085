#pragma once

#include "objects/StoredObject.h"
#include "store/Bank.h"

namespace zeb {

/// The bank's objects in the order of their ids, one of them current unless there is none.
class ObjectLibrary {
public:
    /// Reads the ids alone. The first object is current.
    explicit ObjectLibrary(Bank& bank);

    int count() const { return static_cast<int>(m_ids.size()); }

    /// Counted from 1; 0 in an empty library.
    int position() const { return m_position; }

    /// Stops at the first and the last object.
    void moveTo(int position);

    /// False when there is no such object; the current one stays.
    bool find(ObjectId id);

    /// " ВСЕГО: 3 объекта.  2-ой объект из 3. (OLE-{17})"
    QString counterText() const;

    /// 0 in an empty library.
    ObjectId currentId() const { return m_position > 0 ? m_ids[m_position - 1] : 0; }

    /// Nothing when the row does not hold an object.
    std::optional<StoredObject> currentObject() const;

    /// Whether an item has ever been saved with the current object.
    bool isUsed() const;

    /// Whether an item other than the bank's current one uses the current object.
    bool isShared() const;

    /// The new object, like a copy, becomes current.
    void add(const StoredObject& object);
    void copyCurrent();
    void replaceCurrent(const StoredObject& object);

    /// Links and the items' references stay. After either deletion the first object is current.
    void deleteCurrent();

    /// Deletes every object that is not marked as used, with its links.
    void ClearTempOleLinks();

private:
    void LoadOleIds();
    void append(ObjectId id);

    Bank& m_bank;
    std::vector<ObjectId> m_ids;
    int m_position = 0;
};

} // namespace zeb
