#pragma once

// PDF/A files made by Ghostscript in the test: one page of text, an sRGB output
// intent from an ICC profile Ghostscript ships, written as PDFA_def.ps asks.
#include "pdf_tool_views.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vermil::test {

// An RGB profile Ghostscript ships, or the system's.
inline std::filesystem::path rgbProfile() {
    std::vector<std::filesystem::path> candidates;
    std::error_code error;
    for (const auto& version : std::filesystem::directory_iterator("/usr/share/ghostscript", error))
        for (const char* name : {"srgb.icc", "default_rgb.icc"})
            candidates.push_back(version.path() / "iccprofiles" / name);
    candidates.push_back("/usr/share/color/icc/sRGB.icc");
    for (const auto& candidate : candidates)
        if (std::filesystem::exists(candidate))
            return candidate;
    ADD_FAILURE() << "no RGB ICC profile: install ghostscript";
    return {};
}

// A one-page PDF/A-`part` file with an sRGB output intent, made by Ghostscript
// from a page of text; made once per part.
inline const std::string& archivePdf(int part) {
    static std::map<int, std::string> made;
    if (auto found = made.find(part); found != made.end())
        return found->second;
    TempDir folder;
    const std::string profile = rgbProfile().string();
    writeFile(folder / "PDFA_def.ps",
              "%!\n/ICCProfile (" + profile +
                  ") def\n"
                  "[/_objdef {icc_PDFA} /type /stream /OBJ pdfmark\n"
                  "[{icc_PDFA} << /N 3 >> /PUT pdfmark\n"
                  "[{icc_PDFA} ICCProfile (r) file /PUT pdfmark\n"
                  "[/_objdef {OutputIntent_PDFA} /type /dict /OBJ pdfmark\n"
                  "[{OutputIntent_PDFA} << /Type /OutputIntent /S /GTS_PDFA1 /DestOutputProfile "
                  "{icc_PDFA} /OutputConditionIdentifier (sRGB) >> /PUT pdfmark\n"
                  "[{Catalog} << /OutputIntents [ {OutputIntent_PDFA} ] >> /PUT pdfmark\n");
    writeFile(folder / "page.ps", "%!PS\n<< /PageSize [595 842] >> setpagedevice\n"
                                  "/Helvetica findfont 24 scalefont setfont 72 720 moveto "
                                  "(Approval request) show showpage\n");
    const ToolRun run =
        runTool("gs", "ghostscript",
                {"-q", "-dBATCH", "-dNOPAUSE", "-dPDFA=" + QString::number(part),
                 "-dPDFACompatibilityPolicy=1", "-sColorConversionStrategy=RGB",
                 "-sDEVICE=pdfwrite", "--permit-file-read=" + QString::fromStdString(profile),
                 "-sOutputFile=" + pathText(folder / "a.pdf"), pathText(folder / "PDFA_def.ps"),
                 pathText(folder / "page.ps")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return made[part] = readFile(folder / "a.pdf");
}

} // namespace vermil::test
