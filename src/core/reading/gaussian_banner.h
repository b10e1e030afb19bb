#pragma once
// How a Gaussian output announces itself, before its route and title:
//
//  Entering Gaussian System, Link 0=g16
//  Entering Link 1 = C:\G09W\l1.exe PID=     21864.
//  Copyright (c) 1988-2017, Gaussian, Inc.  All Rights Reserved.
//
// (Gaussian 09 for Windows prints no "Entering Gaussian System" line.)

#include <span>
#include <string_view>

namespace korvan {

// Whether the first of `lines` is one of these.
bool starts_gaussian_banner(std::span<const std::string_view> lines);

}  // namespace korvan
