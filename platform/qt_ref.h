#pragma once
// A pointer to a Qt object that turns null when the object is destroyed, held without any Qt header so
// that the components' headers can keep one. Only the platform's own code, which sees the complete
// types, reads or assigns it.
class QObject;

class QtObjectRef {
 public:
  QtObjectRef();
  ~QtObjectRef();
  QtObjectRef(const QtObjectRef&) = delete;
  QtObjectRef& operator=(const QtObjectRef&) = delete;

 protected:
  void Set(QObject* o);
  QObject* Get() const;

 private:
  alignas(void*) unsigned char guard_[2 * sizeof(void*)];  // a QPointer<QObject>, built in qt_ref.cpp
};

template <class T>
class QtRef : QtObjectRef {
 public:
  QtRef& operator=(T* o) {
    Set(o);
    return *this;
  }
  T* data() const { return static_cast<T*>(Get()); }
  operator T*() const { return data(); }
  T* operator->() const { return data(); }
};
