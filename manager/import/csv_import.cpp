#include "manager/import/csv_import.h"

#include "manager/import/csv_import_texts.h"
#include "manager/import/csv_lines.h"

#include "sealfiles/layout_profile.h"
#include "sealfiles/seal_folder.h"
#include "sealfiles/seal_name.h"

#include "common/cp932.h"
#include "common/files/regular_file.h"
#include "common/files/write_failure.h"
#include "common/interaction/prompter.h"
#include "common/password_text.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <sstream>

namespace vermil {
namespace {

enum Column { Name, Password, Up1, Up2, Down, Profile, SizeX, SizeY, Format };

QString fileText(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

QString number(std::size_t value) {
    return QString::number(value);
}

// Where in the file a refusal lies.
QString atLine(const std::filesystem::path& csvFile, std::size_t line) {
    return csvImportTexts().atLine.arg(fileText(csvFile), number(line));
}

QString rowRefusal(const std::filesystem::path& csvFile, std::size_t line, const QString& problem) {
    return atLine(csvFile, line) + QStringLiteral(": ") + problem + csvImportTexts().readStopped;
}

// Why the CSV file could not be read, for the line after Error352; empty for a
// file that is not there, which the system's message says already.
QString readFailureCause(const std::filesystem::path& csvFile, const std::error_code& error) {
    const CsvImportTexts& texts = csvImportTexts();
    if (!error || error == std::errc::no_such_file_or_directory)
        return {};
    if (error == FileKindError::TooLarge)
        return texts.fileTooLarge.arg(fileText(csvFile), number(maxCsvFileBytes));
    if (error.category() == fileKindCategory())
        return texts.notRegularFile.arg(fileText(csvFile));
    return texts.otherReadFailure.arg(fileText(csvFile), QString::fromStdString(error.message()));
}

// A byte no one can type into the dialogs' boxes (below 0x20, or 0x7F): a seal whose
// password holds one could never be stamped. A CP932 character's second byte is
// 0x40 or more, so each such byte is a character of its own. A tab never gets here:
// it separates fields.
std::optional<QString> controlCharacterProblem(const std::vector<std::string>& fields) {
    for (std::size_t field = 0; field < fields.size(); ++field)
        for (const char c : fields[field]) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7F)
                return csvImportTexts().controlCharacter.arg(
                    number(field + 1),
                    QString::number(byte, 16).rightJustified(2, QLatin1Char('0')));
        }
    return std::nullopt;
}

// A field as the messages name it: its place and, for the nine columns, its column.
QString fieldText(std::size_t field) {
    const CsvImportTexts& texts = csvImportTexts();
    const QString* columns[] = {&texts.nameColumn,  &texts.passwordColumn, &texts.up1Column,
                                &texts.up2Column,   &texts.downColumn,     &texts.profileColumn,
                                &texts.sizeXColumn, &texts.sizeYColumn,    &texts.formatColumn};
    if (field < std::size(columns))
        return texts.fieldNamed.arg(number(field + 1), *columns[field]);
    return texts.fieldNumbered.arg(number(field + 1));
}

QString hexBytes(std::string_view bytes) {
    QString shown;
    for (const char c : bytes)
        shown +=
            QStringLiteral("\\x%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'));
    return shown;
}

// Bytes that decode to no CP932 character would be stored and drawn as a box: the
// first such character of any field, shown as its bytes since it has no code point.
std::optional<QString> notCp932Problem(const std::vector<std::string>& fields) {
    for (std::size_t field = 0; field < fields.size(); ++field) {
        const std::string_view value = fields[field];
        for (std::size_t pos = 0; pos < value.size(); pos += cp932CharLength(value, pos)) {
            const std::string_view character = value.substr(pos, cp932CharLength(value, pos));
            if (fromCp932(character).contains(QChar::ReplacementCharacter))
                return csvImportTexts().notCp932Bytes.arg(fieldText(field), hexBytes(character));
        }
    }
    return std::nullopt;
}

bool hasNonAscii(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool isUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Decoding is what finds a malformed sequence; the text itself is not needed.
    const QString decoded =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError();
}

// A file saved as UTF-8 would be imported as other characters (or refused row by row for
// bytes that are no Shift-JIS): it is refused as a whole, naming the first character that
// Shift-JIS cannot hold at all, since saving it as Shift-JIS would lose that one.
std::optional<QString> utf8Problem(std::string_view content, const std::filesystem::path& csvFile) {
    if (!hasNonAscii(content) || !isUtf8(content))
        return std::nullopt;
    const CsvImportTexts& texts = csvImportTexts();
    QString message = texts.looksLikeUtf8.arg(fileText(csvFile)) + texts.readStopped;
    std::istringstream in{std::string(content)};
    CsvLineReader reader(in);
    CsvLine line;
    while (reader.next(line)) {
        const auto fields = splitCsvFields(line.text);
        for (std::size_t field = 0; field < fields.size(); ++field) {
            const QString character = firstUnstorableCharacter(QString::fromUtf8(
                fields[field].data(), static_cast<qsizetype>(fields[field].size())));
            if (!character.isEmpty())
                return message + QLatin1Char('\n') +
                       texts.notInShiftJis.arg(number(line.number), fieldText(field),
                                               codePointText(character));
        }
    }
    return message;
}

// The first row before `row` whose name differs from its name only in letter case.
const CsvImport::RowName* caseTwin(const std::vector<CsvImport::RowName>& before,
                                   std::string_view name) {
    for (const auto& earlier : before)
        if (namesDifferOnlyInCase(earlier.name, name))
            return &earlier;
    return nullptr;
}

} // namespace

CsvImport::CsvImport(SealIndex index, Prompter& prompter, std::string versionText)
    : index_(std::move(index)), prompter_(prompter), versionText_(std::move(versionText)) {}

void CsvImport::setProgress(std::function<bool(int, int)> progress) {
    progress_ = std::move(progress);
}

ImportResult CsvImport::stop(ImportStatus status, const QString& message, int imported) {
    prompter_.showMessage(message, MessageIcon::Error);
    return {status, imported};
}

CsvImport::Row CsvImport::readRow(const CsvLine& line, const std::filesystem::path& csvFile) const {
    const CsvImportTexts& texts = csvImportTexts();
    if (line.isTooLong())
        return {std::nullopt,
                atLine(csvFile, line.number) +
                    texts.lineTooLong.arg(number(maxCsvLineBytes), number(line.length)) +
                    texts.readStopped};
    if (line.text.find(",,") != std::string::npos)
        return {std::nullopt, texts.consecutiveSeparators};
    const auto fields = splitCsvFields(line.text);
    if (fields.size() < minCsvFields || fields.size() > maxCsvFields)
        return {std::nullopt, atLine(csvFile, line.number) +
                                  texts.fieldCount.arg(number(fields.size()), number(minCsvFields),
                                                       number(maxCsvFields)) +
                                  texts.readStopped};
    if (auto problem = controlCharacterProblem(fields))
        return {std::nullopt, rowRefusal(csvFile, line.number, *problem)};
    if (auto problem = notCp932Problem(fields))
        return {std::nullopt, rowRefusal(csvFile, line.number, *problem)};
    if (auto problem = sealNameProblem(fields[Name]))
        return {std::nullopt, rowRefusal(csvFile, line.number, *problem)};
    SealRecord seal;
    seal.name = fields[Name];
    seal.password = passwordAsTyped(fields[Password]);
    const bool passwordUpperCased = seal.password != fields[Password];
    auto& d = seal.definition;
    d.up1 = fields[Up1];
    d.up2 = fields[Up2];
    d.down = fields[Down];
    d.profile = fields[Profile];
    d.sizeX = fields[SizeX];
    d.sizeY = fields[SizeY];
    d.format = fields[Format];
    // Checked before the profile is read: a profile is looked for in the seal folder only.
    if (auto problem = sealTextProblem(d))
        return {std::nullopt, rowRefusal(csvFile, line.number, *problem)};
    d.fonts = fontsForNewSeal(index_.sealFolder(), d.profile);
    if (auto problem = sealTextProblem(d))
        return {std::nullopt, rowRefusal(csvFile, line.number, *problem)};
    return {std::move(seal), {}, passwordUpperCased};
}

std::optional<std::string> CsvImport::readFile(const std::filesystem::path& csvFile,
                                               const QString& unreadable) {
    std::error_code error;
    auto content = readRegularFile(csvFile, maxCsvFileBytes, error);
    if (!content) {
        const QString cause = readFailureCause(csvFile, error);
        prompter_.showMessage(cause.isEmpty() ? unreadable : unreadable + QLatin1Char('\n') + cause,
                              MessageIcon::Error);
    }
    return content;
}

// A row whose name an earlier row has already, or differs only in letter case from an
// earlier row or from a registered seal: both would be one section of the index.
std::optional<QString> CsvImport::nameProblem(const RowName& row,
                                              const std::vector<RowName>& before,
                                              const std::vector<std::string>& registered,
                                              const std::filesystem::path& csvFile) const {
    const auto sameName = std::find_if(before.begin(), before.end(), [&](const RowName& earlier) {
        return earlier.name == row.name;
    });
    if (sameName != before.end())
        return csvImportTexts().duplicateName.arg(displaySealName(row.name)) + QLatin1Char('\n') +
               csvImportTexts().nameTwiceInFile.arg(fileText(csvFile), number(row.line),
                                                    number(sameName->line));
    if (const RowName* twin = caseTwin(before, row.name))
        return atLine(csvFile, row.line) +
               csvImportTexts().caseOnlyInFile.arg(displaySealName(row.name), number(twin->line),
                                                   displaySealName(twin->name)) +
               csvImportTexts().readStopped;
    for (const std::string& name : registered)
        if (namesDifferOnlyInCase(name, row.name))
            return rowRefusal(csvFile, row.line, caseOnlyDifferenceMessage(row.name, name));
    return std::nullopt;
}

// Pass 1: the number of rows, or why the file may not be imported (after its message).
CsvImport::FileCheck CsvImport::checkFile(const std::filesystem::path& csvFile) {
    const auto content = readFile(csvFile, csvImportTexts().unreadableFirstPass);
    if (!content)
        return {0, ImportStatus::FileUnreadable};
    if (const auto problem = utf8Problem(*content, csvFile)) {
        prompter_.showMessage(*problem, MessageIcon::Error);
        return {0, ImportStatus::Stopped};
    }
    std::istringstream in(*content);
    CsvLineReader reader(in);
    CsvLine line;
    const std::vector<std::string> registered = index_.names();
    std::vector<RowName> rowNames;
    while (reader.next(line)) {
        if (!line.isRow())
            continue;
        const Row row = readRow(line, csvFile);
        if (!row.seal) {
            prompter_.showMessage(row.problem, MessageIcon::Error);
            return {static_cast<int>(rowNames.size()), ImportStatus::Stopped};
        }
        const RowName name{row.seal->name, line.number};
        if (const auto problem = nameProblem(name, rowNames, registered, csvFile)) {
            prompter_.showMessage(*problem, MessageIcon::Error);
            return {static_cast<int>(rowNames.size()), ImportStatus::Stopped};
        }
        rowNames.push_back(name);
    }
    return {static_cast<int>(rowNames.size()), std::nullopt};
}

bool CsvImport::importRow(const SealRecord& seal, int imported, int rows) {
    const CsvImportTexts& texts = csvImportTexts();
    const SealWriteResult written = writeSeal(index_, seal, SealEntryKind::New, versionText_);
    switch (written.status) {
    case SealWriteStatus::Written:
        return true;
    case SealWriteStatus::Refused:
        // Another program may have registered seals since pass 1.
        if (written.reason == SealRefusal::NameTaken)
            prompter_.showMessage(texts.duplicateName.arg(fromCp932(seal.name)),
                                  MessageIcon::Error);
        else if (written.reason == SealRefusal::IndexFull)
            // The rows before stay registered, and no completion message will count them.
            prompter_.showMessage(texts.tooManySeals + QLatin1Char('\n') +
                                      texts.sealsAndRows.arg(index_.count()).arg(rows) +
                                      QLatin1Char('\n') + texts.importedBeforeStop.arg(imported),
                                  MessageIcon::Error);
        else
            prompter_.showMessage(written.refusal, MessageIcon::Error);
        return false;
    case SealWriteStatus::SealFileFailed:
        prompter_.showMessage(
            withWriteFailureCause(texts.sealFileFailed.arg(fromCp932(written.sealFilePath)),
                                  written.error),
            MessageIcon::Error);
        return false;
    case SealWriteStatus::IndexFailed:
        prompter_.showMessage(
            withWriteFailureCause(texts.indexFailed.arg(fromCp932(index_.path())), written.error),
            MessageIcon::Error);
        return false;
    }
    return false;
}

// Pass 2: the rows in file order, each checked again since the file may have
// changed since pass 1.
ImportResult CsvImport::importRows(const std::filesystem::path& csvFile, int rows) {
    const auto content = readFile(csvFile, csvImportTexts().unreadableSecondPass);
    if (!content)
        return {ImportStatus::FileUnreadable, 0};
    std::istringstream in(*content);
    CsvLineReader reader(in);
    CsvLine line;
    ImportResult result{ImportStatus::Completed, 0, 0};
    missingProfiles_.clear();
    int& imported = result.imported;
    while (reader.next(line)) {
        if (!line.isRow())
            continue;
        if (progress_ && !progress_(imported, rows))
            return stop(ImportStatus::Cancelled, csvImportTexts().cancelled.arg(imported),
                        imported);
        // The seal folder first, so that a new folder's default profile gives the
        // fonts of its first seal too.
        prepareSealFolder(index_.sealFolder());
        const Row row = readRow(line, csvFile);
        if (!row.seal)
            return stop(ImportStatus::Stopped, row.problem, imported);
        if (!importRow(*row.seal, imported, rows))
            return {ImportStatus::Stopped, imported, result.passwordsUpperCased};
        ++imported;
        result.passwordsUpperCased += row.passwordUpperCased ? 1 : 0;
        const SealDefinition& definition = row.seal->definition;
        if (!profileIsReadable(index_.sealFolder(), definition.profile))
            missingProfiles_.push_back({line.number, row.seal->name, definition.profile});
    }
    if (progress_)
        progress_(imported, rows);
    return result;
}

ImportResult CsvImport::run(const std::filesystem::path& csvFile) {
    const CsvImportTexts& texts = csvImportTexts();
    if (csvFile.empty())
        return stop(ImportStatus::Stopped, texts.noCsvFile, 0);
    const FileCheck check = checkFile(csvFile);
    if (check.failed)
        return {*check.failed, 0};
    if (!index_.hasRoomFor(check.rows))
        return stop(ImportStatus::Stopped,
                    texts.tooManySeals + QLatin1Char('\n') +
                        texts.sealsAndRows.arg(index_.count()).arg(check.rows),
                    0);
    const ImportResult result = importRows(csvFile, check.rows);
    if (result.status == ImportStatus::Completed) {
        QString message = texts.completed.arg(result.imported);
        if (result.passwordsUpperCased > 0)
            message +=
                QLatin1Char('\n') + texts.passwordsUpperCased.arg(result.passwordsUpperCased);
        if (!missingProfiles_.empty()) {
            QStringList rows;
            for (const MissingProfile& missing : missingProfiles_)
                rows << texts.missingProfileRow.arg(number(missing.line), fromCp932(missing.name),
                                                    fromCp932(missing.profile));
            message +=
                QLatin1Char('\n') + texts.missingProfiles.arg(rows.join(texts.listSeparator));
        }
        prompter_.showMessage(message, MessageIcon::Information);
    }
    return result;
}

} // namespace vermil
