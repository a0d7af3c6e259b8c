// Weak handles to objects and components. A handle outlives its target safely: once the object
// is removed (at the end of the frame it was destroyed in) the handle reads as empty.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Object;

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(const std::shared_ptr<Object>& o) : m_ptr(o), m_raw(o.get()) {}
    explicit ObjectRef(Object* o);

    // Objects are made and removed on the main thread only, so the object is there as long as
    // the handle has not expired: no counted handle is made to read it.
    Object* get() const { return m_ptr.expired() ? nullptr : m_raw; }
    Object* operator->() const { return get(); }
    Object& operator*() const { return *get(); }
    explicit operator bool() const { return !m_ptr.expired(); }
    bool empty() const { return m_ptr.expired(); }
    void reset() {
        m_ptr.reset();
        m_raw = nullptr;
    }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }
    friend bool operator==(const ObjectRef& a, const Object* b) { return a.get() == b; }

private:
    std::weak_ptr<Object> m_ptr;
    Object* m_raw = nullptr;  // read only while m_ptr has not expired
};

// A handle to the first component of type T on an object. The component found is kept with the
// id of the object it was found on: components are only ever added to an object (after the
// ones it has) and go with it, so while the handle reads that same object the first T stays the
// one found. A miss is looked up again on each access (a T may be added later).
template <class T>
class CompRef {
public:
    CompRef() = default;
    CompRef(ObjectRef o) : m_obj(std::move(o)) {}
    explicit CompRef(T* c);

    T* get() const;
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    const ObjectRef& object() const { return m_obj; }
    // The handle may be pointed elsewhere through this: the kept component is forgotten.
    ObjectRef& object() {
        m_found_on = 0;
        m_found = nullptr;
        return m_obj;
    }

private:
    // The look-up past the kept component (out of line: the kept case stays small enough to
    // be inlined where it is asked every frame).
    T* find_on(Object& o) const;

    ObjectRef m_obj;
    mutable uint64_t m_found_on = 0;  // the id of the object `m_found` was found on (ids start at 1)
    mutable T* m_found = nullptr;
};

}  // namespace engine
