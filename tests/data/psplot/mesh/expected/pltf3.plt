%!PS-Adobe-2.0 EPSF-2.0
%%BoundingBox: 0 0 580 829
 /l {lineto} def /m {moveto}                              def 577 14 translate 90 rotate 
  /Helvetica findfont 20 scalefont setfont 370 500     m
 (plate, view 3) gsave dup stringwidth pop 433 2 copy gt {exch div dup scale} {pop pop} ifelse show grestore 2 setlinewidth stroke
 .24 .24 scale newpath
  1476  524 m 
   118  388 l 
   118  388 l 
  1476  524 l 
 stroke
  1476  388 m 
   118  388 l 
  1476  524 l 
  1476  388 l 
 stroke
  2834  660 m 
  1476  388 l 
  1476  524 l 
  2834  660 l 
 stroke
  2834  388 m 
  1476  388 l 
  2834  660 l 
  2834  388 l 
 stroke
  1476  660 m 
   118  388 l 
   118  388 l 
  1476  660 l 
 stroke
  1476  524 m 
   118  388 l 
  1476  660 l 
  1476  524 l 
 stroke
  2834  932 m 
  1476  524 l 
  1476  660 l 
  2834  932 l 
 stroke
  2834  660 m 
  1476  524 l 
  2834  932 l 
  2834  660 l 
 stroke
  1476  796 m 
   118  388 l 
   118  388 l 
  1476  796 l 
 stroke
  1476  660 m 
   118  388 l 
  1476  796 l 
  1476  660 l 
 stroke
  2834 1203 m 
  1476  660 l 
  1476  796 l 
  2834 1203 l 
 stroke
  2834  932 m 
  1476  660 l 
  2834 1203 l 
  2834  932 l 
 stroke
  1476  932 m 
   118  388 l 
   118  388 l 
  1476  932 l 
 stroke
  1476  796 m 
   118  388 l 
  1476  932 l 
  1476  796 l 
 stroke
  2834 1475 m 
  1476  796 l 
  1476  932 l 
  2834 1475 l 
 stroke
  2834 1203 m 
  1476  796 l 
  2834 1475 l 
  2834 1203 l 
 stroke
  2834  932 m 
   118  388 l 
   118  388 l 
  2834 1068 l 
  2834  932 l 
 stroke
 stroke newpath 
   118  388 m   118  388 l 
  2834  932 m  2834 1475 l 
  1   setlinecap
  20  setlinewidth stroke
 stroke newpath
   118  388 m
   118  388 l 
   118  388 l 
   118  388 l 
   118  388 l 
   118  388 l 
   118  388 l 
   118  388 m
  1476  388 l 
  2834  388 l 
  closepath 3 setlinewidth
 stroke
  /Helvetica findfont                                  10 .24 div scalefont setfont 
   118  388 m  (  1) show 
  1476  388 m  (  2) show 
  2834  388 m  (  3) show 
   118  388 m  (  4) show 
  1476  524 m  (  5) show 
  2834  660 m  (  6) show 
   118  388 m  (  7) show 
  1476  660 m  (  8) show 
  2834  932 m  (  9) show 
   118  388 m  ( 10) show 
  1476  796 m  ( 11) show 
  2834 1203 m  ( 12) show 
   118  388 m  ( 13) show 
  1476  932 m  ( 14) show 
  2834 1475 m  ( 15) show 
   118  388 m  ( 16) show 
   118  388 m  ( 17) show 
  2834 1068 m  ( 18) show 
  2834  932 m  ( 19) show 
  /courier findfont 100 scalefont setfont   570  434 m  (    1) show
  /courier findfont 100 scalefont setfont  1023  434 m  (    2) show
  /courier findfont 100 scalefont setfont  1929  524 m  (    3) show
  /courier findfont 100 scalefont setfont  2381  479 m  (    4) show
  /courier findfont 100 scalefont setfont   570  479 m  (    5) show
  /courier findfont 100 scalefont setfont  1023  524 m  (    6) show
  /courier findfont 100 scalefont setfont  1929  705 m  (    7) show
  /courier findfont 100 scalefont setfont  2381  705 m  (    8) show
  /courier findfont 100 scalefont setfont   570  524 m  (    9) show
  /courier findfont 100 scalefont setfont  1023  615 m  (   10) show
  /courier findfont 100 scalefont setfont  1929  887 m  (   11) show
  /courier findfont 100 scalefont setfont  2381  932 m  (   12) show
  /courier findfont 100 scalefont setfont   570  570 m  (   13) show
  /courier findfont 100 scalefont setfont  1023  705 m  (   14) show
  /courier findfont 100 scalefont setfont  1929 1068 m  (   15) show
  /courier findfont 100 scalefont setfont  2381 1158 m  (   16) show
   stroke 4.2 4.2 scale
 showpage 
