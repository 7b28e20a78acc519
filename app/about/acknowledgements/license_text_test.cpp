#include "app/about/acknowledgements/license_text.h"

#include <gtest/gtest.h>

#include <QString>

#include "app/about/acknowledgements/bundled_license.h"
#include "app/about/acknowledgements_view_model.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

// Debian copyright files open on packaging details; the licence is shown first.
TEST(LicenseTextTest, CopyrightFilesOpenOnTheComponentsLicence) {
    struct Case {
        const char* name;
        const char* collected;
        const char* shown;
    };
    const Case cases[] = {
        {"a text that is no copyright file stays as it is",
         "MIT License\n\nCopyright (c) 2020 Someone\n",
         "MIT License\n\nCopyright (c) 2020 Someone\n"},
        {"header, comments and the licence paragraph it names",
         "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
         "Upstream-Name: json\n"
         "Files-Excluded: tests/data\n"
         "                docs/big.pdf\n"
         "\n"
         "# Removed non-free files:\n"
         "# * tests/data\n"
         "\n"
         "Files: *\n"
         "Copyright: 2013-2022 Niels Lohmann <mail@nlohmann.me>\n"
         "           Copyright (c) 2018 Other Author\n"
         "License: Expat\n"
         "\n"
         "Files: tests/thirdparty/*\n"
         "Copyright: 2010 Someone Else\n"
         "License: BSD-3-clause\n"
         "\n"
         "License: BSD-3-clause\n"
         " Redistribution is permitted.\n"
         "\n"
         "License: Expat\n"
         " Permission is hereby granted, free of charge.\n"
         " .\n"
         " THE SOFTWARE IS PROVIDED \"AS IS\".\n",
         "Copyright 2013-2022 Niels Lohmann <mail@nlohmann.me>\n"
         "Copyright (c) 2018 Other Author\n"
         "License: Expat\n"
         "\n"
         "Permission is hereby granted, free of charge.\n"
         "\n"
         "THE SOFTWARE IS PROVIDED \"AS IS\".\n"
         "\n"
         "Files: tests/thirdparty/*\n"
         "Copyright: 2010 Someone Else\n"
         "License: BSD-3-clause\n"
         "\n"
         "License: BSD-3-clause\n"
         " Redistribution is permitted.\n"},
        {"a choice of licences, then the standard text appended to the file",
         "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
         "Source: https://download.qt.io/\n"
         "\n"
         "Files: src/3rdparty/*\n"
         "Copyright: 2019 Vendor\n"
         "License: Zlib\n"
         "\n"
         "Files: *\n"
         "Copyright: 2016-2022 The Qt Company Ltd.\n"
         "License: LGPL-3 or GPL-2\n"
         "\n"
         "License: GPL-2\n"
         " GNU General Public License version 2.\n"
         "\n"
         "License: LGPL-3\n"
         " GNU Lesser General Public License version 3.\n"
         "\n"
         "\n"
         "                   GNU LESSER GENERAL PUBLIC LICENSE\n"
         "                       Version 3, 29 June 2007\n"
         "\n"
         "  Everyone is permitted to copy.\n",
         "Copyright 2016-2022 The Qt Company Ltd.\n"
         "License: LGPL-3 or GPL-2\n"
         "\n"
         "GNU Lesser General Public License version 3.\n"
         "\n"
         "GNU General Public License version 2.\n"
         "\n"
         "                   GNU LESSER GENERAL PUBLIC LICENSE\n"
         "                       Version 3, 29 June 2007\n"
         "\n"
         "  Everyone is permitted to copy.\n"
         "\n"
         "Files: src/3rdparty/*\n"
         "Copyright: 2019 Vendor\n"
         "License: Zlib\n"},
        {"a licence written in the files paragraph itself, with an exception",
         "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
         "\n"
         "Files: *\n"
         "Copyright: \u00A9 2012 Victor Zverovich\n"
         "License: Expat with embedded exception\n"
         " Permission is hereby granted.\n"
         "\n"
         "License: Expat\n"
         " The plain Expat text.\n",
         "\u00A9 2012 Victor Zverovich\n"
         "License: Expat with embedded exception\n"
         "\n"
         "Permission is hereby granted.\n"
         "\n"
         "The plain Expat text.\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shownLicenseText(c.collected), c.shown) << c.name;
}

// Every licence built into the program opens on its licence, none on packaging details.
TEST(LicenseTextTest, EveryBundledLicenceOpensOnItsLicence) {
    ui::testing::testApplication();
    for (BundledLicense license : kAllBundledLicenses) {
        const std::string shown = shownLicenseText(
            readLicenseText(QStringLiteral(":/korvane/Licenses"), license).toStdString());
        const std::string opening = shown.substr(0, shown.find("\n\n"));
        const std::string_view name = bundledLicenseInfo(license).name;
        for (const char* packaging : {"Format:", "Upstream-Name:", "Files-Excluded:", "Source:"})
            EXPECT_EQ(opening.find(packaging), std::string::npos) << name << ":\n" << opening;
    }
    const std::string qt = shownLicenseText(
        readLicenseText(QStringLiteral(":/korvane/Licenses"), BundledLicense::qt).toStdString());
    EXPECT_TRUE(qt.starts_with("Copyright 2016-2022 The Qt Company Ltd.\nLicense: LGPL-3 or GPL-2"))
        << qt.substr(0, 200);
    EXPECT_NE(qt.find("GNU LESSER GENERAL PUBLIC LICENSE"), std::string::npos);
}

// Lines broken near 80 columns are joined back into their paragraphs, so that the sheet wraps
// them once at its own width; what its writer laid out stays as it is.
TEST(LicenseTextTest, ProseBrokenAtAColumnIsJoinedForTheSheetToWrap) {
    const struct {
        const char* name;
        const char* text;
        const char* shown;
    } cases[] = {
        {.name = "a paragraph broken at its column",
         .text = "This program is free software: you can redistribute it and/or modify\n"
                 "it under the terms of the GNU Lesser General Public License version 3\n"
                 "as published by the Free Software Foundation.\n"
                 "\n"
                 "Next paragraph.\n",
         .shown = "This program is free software: you can redistribute it and/or modify it under "
                  "the terms of the GNU Lesser General Public License version 3 as published by "
                  "the Free Software Foundation.\n\nNext paragraph.\n"},
        {.name = "short lines, a heading and holders one to a line",
         .text = "                   GNU LESSER GENERAL PUBLIC LICENSE\n"
                 "                       Version 3, 29 June 2007\n"
                 "Copyright 2016-2022 The Qt Company Ltd. and the many who helped them\n"
                 "Copyright 2008 Someone Else\n"
                 "License: LGPL-3\n",
         .shown = "                   GNU LESSER GENERAL PUBLIC LICENSE\n"
                  "                       Version 3, 29 June 2007\n"
                  "Copyright 2016-2022 The Qt Company Ltd. and the many who helped them\n"
                  "Copyright 2008 Someone Else\n"
                  "License: LGPL-3\n"},
        {.name = "list items and an indented continuation",
         .text = "  a) The modified work must itself be a software library, as it says here.\n"
                 "  b) You must cause the files modified to carry prominent notices stating\n"
                 "     that you changed the files and the date of any change.\n",
         .shown = "  a) The modified work must itself be a software library, as it says here.\n"
                  "  b) You must cause the files modified to carry prominent notices stating\n"
                  "     that you changed the files and the date of any change.\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unwrappedLicenseText(c.text), c.shown) << c.name;
}

}  // namespace
}  // namespace korvane::app
