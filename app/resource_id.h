#pragma once
// Controls keep the numeric identifiers of their dialog layouts: the object name is the
// number and the property "resourceId" holds it, so code and tests find them by id.
#include <QString>
#include <QVariant>
#include <QWidget>

namespace tolkara {

inline void SetResourceId(QObject* object, int id) {
    object->setObjectName(QString::number(id));
    object->setProperty("resourceId", id);
}

template <class T>
T* FindControl(const QObject* parent, int id) {
    return parent->findChild<T*>(QString::number(id));
}

inline int ResourceId(const QObject* object) {
    const QVariant v = object->property("resourceId");
    return v.isValid() ? v.toInt() : 0;
}

}  // namespace tolkara
