#pragma once
// Points every settings store at an INI file in a fresh temporary folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "settings/reg_config_file.h"

class TempSettings : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        fileName_ = dir_.filePath("Tolkara.ini");
        TRegConfigFile::SetFileName(fileName_);
    }
    void TearDown() override { TRegConfigFile::SetFileName(QString()); }

    QByteArray FileText() const {
        QFile f(fileName_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteFile(const QByteArray& text) const {
        QFile f(fileName_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    QTemporaryDir dir_;
    QString fileName_;
};
