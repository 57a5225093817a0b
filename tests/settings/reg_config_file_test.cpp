#include "settings/reg_config_file.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>

#include "config/config_names.h"
#include "settings_fixture.h"
#include "textutil/cp1251.h"

using tolkara::ConfigRect;

using RegConfigFile = TempSettings;

TEST_F(RegConfigFile, ValuesSurviveReopening) {
    const std::string word = tolkara::Utf8ToCp1251("дума");
    const unsigned char block[5] = {0, 0xFF, 0x0D, 0x0A, 0x80};
    {
        TRegConfigFile file(_ConfigName);
        file.WriteInteger("Options", "Version", 6);
        file.WriteInteger("ListWindow", "Column00", -120);
        file.WriteString("History Lists\\InputWord", "Value0", word);
        file.WriteData("Options", "Options", block, sizeof block);
        file.WriteBool("MainWindow", "Maximized", true);
        file.WriteRect("MainWindow", "Position", ConfigRect{-4, -20, 796, 555});
    }
    TRegConfigFile file(_ConfigName);
    EXPECT_EQ(file.ReadInteger("Options", "Version", 0), 6);
    EXPECT_EQ(file.ReadInteger("ListWindow", "Column00", 0), -120);
    EXPECT_EQ(file.ReadString("History Lists\\InputWord", "Value0", ""), word);
    unsigned char back[5] = {};
    EXPECT_TRUE(file.ReadData("Options", "Options", back, sizeof back));
    EXPECT_EQ(std::string(back, back + 5), std::string(block, block + 5));
    EXPECT_TRUE(file.ReadBool("MainWindow", "Maximized", false));
    EXPECT_EQ(file.ReadRect("MainWindow", "Position", ConfigRect{}),
              (ConfigRect{-4, -20, 796, 555}));
    EXPECT_TRUE(file.HasValue("Options", "Version"));
    EXPECT_FALSE(file.HasValue("Options", "Missing"));
}

TEST_F(RegConfigFile, TextFormsAndLayoutOfTheFile) {
    {
        TRegConfigFile file(_ConfigName);
        file.WriteBool("MainWindow", "Maximized", false);
        file.WriteRect("MainWindow", "Position", ConfigRect{10, 20, 810, 595});
        file.WriteString("History Lists\\InputWord", "Value0", tolkara::Utf8ToCp1251("дума"));
    }
    const QString text = QString::fromUtf8(FileText());
    EXPECT_TRUE(text.contains("Maximized=no")) << text.toStdString();
    EXPECT_TRUE(text.contains("L=10,T=20,W=800,H=575")) << text.toStdString();
    EXPECT_TRUE(text.contains("[V1.0]")) << text.toStdString();
    EXPECT_TRUE(text.contains("InputWord")) << text.toStdString();
}

TEST_F(RegConfigFile, AnalysisStoreIsSeparateFromTheShellStore) {
    {
        TRegConfigFile shell(_ConfigName);
        TRegConfigFile analyze(_AnalyzeConfigName);
        shell.WriteInteger("Analyze", "Type", 1);
        analyze.WriteInteger("Analyze", "Type", 4);
    }
    TRegConfigFile shell(_ConfigName);
    TRegConfigFile analyze(_AnalyzeConfigName);
    EXPECT_EQ(shell.ReadInteger("Analyze", "Type", 0), 1);
    EXPECT_EQ(analyze.ReadInteger("Analyze", "Type", 0), 4);
}

TEST_F(RegConfigFile, HandEditedValues) {
    WriteFile(
        "[V1.0]\n"
        "MainWindow\\Position=L=-3,T=5,W=100,H=50\n"  // unquoted commas: read as a list
        "MainWindow\\Maximized=On\n"
        "Options\\Version=6x\n"
        "ListWindow\\Column00=  \n"
        "ListWindow\\Column01=99999999999\n");
    TRegConfigFile file(_ConfigName);
    EXPECT_EQ(file.ReadRect("MainWindow", "Position", ConfigRect{}), (ConfigRect{-3, 5, 97, 55}));
    EXPECT_TRUE(file.ReadBool("MainWindow", "Maximized", false));
    EXPECT_EQ(file.ReadInteger("Options", "Version", 0), 0);
    EXPECT_EQ(file.ReadInteger("ListWindow", "Column00", 7), 7);
    EXPECT_EQ(file.ReadInteger("ListWindow", "Column01", 7), 7);
}

TEST_F(RegConfigFile, GarbageFileReadsAsDefaults) {
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(static_cast<char>((i * 7919 + 13) & 0xFF));
    garbage.append("\n[V1.0\n=\n\\\\\\=@ByteArray(\n@Variant(\\0\\0\\x1\n");
    WriteFile(garbage);
    TRegConfigFile file(_ConfigName);
    EXPECT_EQ(file.ReadInteger("Options", "Version", 0), 0);
    EXPECT_EQ(file.ReadString("History Lists\\InputWord", "Value0", "d"), "d");
    unsigned char b[76] = {};
    EXPECT_FALSE(file.ReadData("Options", "Options", b, sizeof b));
    EXPECT_EQ(file.ReadRect("MainWindow", "Position", ConfigRect{1, 2, 3, 4}),
              (ConfigRect{1, 2, 3, 4}));
}

TEST_F(RegConfigFile, FileNameComesFromTheEnvironmentWhenNotSet) {
    TRegConfigFile::SetFileName(QString());
    qputenv("TOLKARA_SETTINGS_FILE", fileName_.toLocal8Bit());
    EXPECT_EQ(TRegConfigFile::FileName(), fileName_);
    qunsetenv("TOLKARA_SETTINGS_FILE");
    EXPECT_NE(TRegConfigFile::FileName(), fileName_);
}

// A folder or a pipe is never opened as the store (reading a pipe would block, saving
// would put a file in its place), however the name reached the program.
TEST_F(RegConfigFile, FolderOrPipeIsNeverOpened) {
    const QString pipe = dir_.filePath("pipe.ini");
    const QString folder = dir_.filePath("folder.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString& name : {pipe, folder}) {
        for (const bool fromEnvironment : {false, true}) {
            SCOPED_TRACE(name.toStdString() + (fromEnvironment ? " (environment)" : ""));
            TRegConfigFile::SetFileName(fromEnvironment ? QString() : name);
            qputenv("TOLKARA_SETTINGS_FILE", fromEnvironment ? name.toLocal8Bit() : "");
            {
                TRegConfigFile file(_ConfigName);
                file.WriteInteger("Options", "Version", 6);
                EXPECT_EQ(file.ReadInteger("Options", "Version", 1), 1);
                EXPECT_FALSE(file.HasValue("Options", "Version"));
                std::string error;
                EXPECT_FALSE(file.Sync(error));
                EXPECT_EQ(error, name.toStdString() + ": not a regular file");
            }
            qunsetenv("TOLKARA_SETTINGS_FILE");
        }
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}
