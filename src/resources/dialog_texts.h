/* The template texts that name the product. The resource script puts them into the templates; mkdist
   shows and writes them as the values a product file can replace, and SETUP.EXE replaces them at
   WM_INITDIALOG when its product block carries others. */
#pragma once

#define MAIN_TEXT      "Please enter the drive and directory folder where you would like Glimmerix to be located. To accept the default drive and directory simply press ENTER."
#define LICENSE_NOTE   "You must agree to the terms of the above License Agreement to install and use Glimmerix. If you do not agree, click on the Exit button."
#define IPROGRESS_TEXT "Installing the Glimmerix files."
#define PROGRESS_TEXT  "Uncompressing the Glimmerix files:"
#define GROUP_TEXT     "Please enter the name of the program group that you would like Glimmerix to use. To accept the default, simply press ENTER."
