#pragma once
// The program started over the small test dictionary, with the lookups the window tests
// need: the frame, the dictionary window and the result windows in creation order.
#include <QMdiSubWindow>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "app/dict_app.h"
#include "app/dict_frame.h"
#include "app/dict_list_window.h"
#include "app/dict_mdi_client.h"
#include "app_test_util.h"
#include "dictstore/block_provider.h"
#include "test_dictionary.h"
#include "tests/engine/engine_test_support.h"
#include "textutil/cp1251.h"

namespace tolkara::test {

inline QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

inline std::string W(const char* utf8) {
    return Utf8ToCp1251(utf8);
}

// The result windows of a dictionary window, in creation order, and their lists.
inline QList<QMdiSubWindow*> ResultChildrenOf(TDictMDIClient* client) {
    QList<QMdiSubWindow*> out;
    for (QMdiSubWindow* w : client->subWindowList(QMdiArea::CreationOrder)) {
        if (IsMessagesList(w))
            out << w;
    }
    return out;
}

inline QList<TDictListWindow*> ResultListsOf(TDictMDIClient* client) {
    QList<TDictListWindow*> out;
    for (QMdiSubWindow* w : ResultChildrenOf(client))
        out << qobject_cast<TDictListWindow*>(w->widget());
    return out;
}

class DictionaryApp {
  public:
    DictionaryApp() : container_(BuildTestDictionary()) {}
    ~DictionaryApp() { Stop(); }

    // A fresh settings file and default options for the next start.
    void Reset() {
        Stop();
        store_.Clear();
        Options::GetInstance().Reset();
    }

    void Start(const QStringList& args = {"-q"}) {
        ResetEngine();
        provider_ = MemoryBlockProvider::FromContainer(container_);
        TDictMDIClient::SetBlockProvider(provider_.get());
        app_ = std::make_unique<TDictApp>(args);
        app_->InitInstance();
    }
    void Stop() {
        app_.reset();
        TDictMDIClient::SetBlockProvider(nullptr);
        ResetEngine();
    }

    TDictFrame* Frame() const { return app_->GetMainWindow(); }
    TDictMDIClient* Client() const {
        return qobject_cast<TDictMDIClient*>(Frame()->GetClientWindow());
    }
    QList<QMdiSubWindow*> ResultChildren() const { return ResultChildrenOf(Client()); }
    QList<TDictListWindow*> ResultLists() const { return ResultListsOf(Client()); }
    // Column `column` of every row of a list.
    static QStringList Rows(const TDictListWindow* list, int column) {
        QStringList rows;
        for (int i = 0; i < list->GetResultsCount(); ++i)
            rows << list->CellText(i, column).trimmed();
        return rows;
    }

  private:
    TempStore store_;
    std::string container_;
    std::unique_ptr<MemoryBlockProvider> provider_;
    std::unique_ptr<TDictApp> app_;
};

}  // namespace tolkara::test
