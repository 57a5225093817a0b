#include "app/resource_blocks.h"

#include <QFile>

namespace tolkara {

bool ResourceBlockProvider::GetBlock(int number, BlockData& block) {
    auto it = cache_.find(number);
    if (it == cache_.end()) {
        QFile file(QStringLiteral(":/rcdata/%1").arg(number));
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly)) {
            bytes = file.readAll();
        } else if (number == 1) {
            QFile data(QStringLiteral(":/rcdata/2"));
            if (!data.exists())
                return false;
            const std::string index = MakeBlockIndex({static_cast<unsigned long>(data.size())});
            bytes = QByteArray(index.data(), static_cast<qsizetype>(index.size()));
        } else {
            return false;
        }
        it = cache_.emplace(number, bytes).first;
    }
    block.data = it->second.constData();
    block.size = static_cast<unsigned long>(it->second.size());
    return true;
}

}  // namespace tolkara
