/*
 * Builds a QPointer inside the header's raw bytes, which have no destructor of their own, so the
 * guard's life must be ended explicitly.
 */
#include "platform/qt_ref.h"

#include <QPointer>
#include <new>

namespace {
using Guard = QPointer<QObject>;
// Stops the build if a QPointer outgrows the header's buffer.
static_assert(sizeof(Guard) <= 2 * sizeof(void*) && alignof(Guard) <= alignof(void*));
}  // namespace

QtObjectRef::QtObjectRef() { new (guard_) Guard(); }

QtObjectRef::~QtObjectRef() { std::launder(reinterpret_cast<Guard*>(guard_))->~Guard(); }

void QtObjectRef::Set(QObject* o) { *std::launder(reinterpret_cast<Guard*>(guard_)) = o; }

QObject* QtObjectRef::Get() const { return std::launder(reinterpret_cast<const Guard*>(guard_))->data(); }
