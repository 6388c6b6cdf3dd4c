// ControlArray: controls that share one name and one handler, told apart by
// their index ("Text1(6)"). Members may be added at run time, in any order.
#pragma once

#include <QMap>
#include <QObject>
#include <QString>

namespace cv {

inline QString memberName(const QString& arrayName, int index) {
    return arrayName + u'(' + QString::number(index) + u')';
}

template <typename T> class ControlArray {
public:
    explicit ControlArray(QString name) : name_(std::move(name)) {}

    // Adds a member under its index; its objectName becomes "Name(index)".
    T* add(int index, T* member) {
        member->setObjectName(memberName(name_, index));
        members_.insert(index, member);
        return member;
    }
    T* operator()(int index) const { return members_.value(index, nullptr); }
    bool contains(int index) const { return members_.contains(index); }
    QList<int> indexes() const { return members_.keys(); }
    int count() const { return int(members_.size()); }
    // Index of a member, or -1.
    int indexOf(const QObject* member) const {
        for (auto it = members_.cbegin(); it != members_.cend(); ++it) {
            if (it.value() == member)
                return it.key();
        }
        return -1;
    }
    const QString& name() const { return name_; }

private:
    QString name_;
    QMap<int, T*> members_;
};

} // namespace cv
