%!PS-Adobe-2.0 EPSF-2.0
%%BoundingBox: 0 0 580 829
 /l {lineto} def /m {moveto}                              def 577 14 translate 90 rotate 
  /Helvetica findfont 20 scalefont setfont 370 500     m
 (grey error plot) gsave dup stringwidth pop 334 2 copy gt {exch div dup scale} {pop pop} ifelse show grestore 2 setlinewidth stroke
 .24 .24 scale newpath
   555  877 m 
   148  470 l 
   555  470 l 
   555  877 l 
 closepath gsave  1.0 setgray fill                  grestore stroke 
 0.0 setgray
   133  893 m 
   133  485 l 
   540  893 l 
   133  893 l 
 closepath gsave  0.9 setgray fill                  grestore stroke 
 0.0 setgray
   555 1330 m 
   148  923 l 
   555  923 l 
   555 1330 l 
 closepath gsave  0.8 setgray fill                  grestore stroke 
 0.0 setgray
   133 1345 m 
   133  938 l 
   540 1345 l 
   133 1345 l 
 closepath gsave  0.8 setgray fill                  grestore stroke 
 0.0 setgray
  1008  877 m 
   601  470 l 
  1008  470 l 
  1008  877 l 
 closepath gsave  0.7 setgray fill                  grestore stroke 
 0.0 setgray
   585  893 m 
   585  485 l 
   993  893 l 
   585  893 l 
 closepath gsave  0.6 setgray fill                  grestore stroke 
 0.0 setgray
  1008 1330 m 
   601  923 l 
  1008  923 l 
  1008 1330 l 
 closepath gsave  0.5 setgray fill                  grestore stroke 
 0.0 setgray
   585 1345 m 
   585  938 l 
   993 1345 l 
   585 1345 l 
 closepath gsave  0.4 setgray fill                  grestore stroke 
 0.0 setgray
  1461  877 m 
  1053  470 l 
  1461  470 l 
  1461  877 l 
 closepath gsave  0.3 setgray fill                  grestore stroke 
 0.0 setgray
  1038  893 m 
  1038  485 l 
  1446  893 l 
  1038  893 l 
 closepath gsave  0.2 setgray fill                  grestore stroke 
 0.0 setgray
  1461 1330 m 
  1053  923 l 
  1461  923 l 
  1461 1330 l 
 closepath gsave  0.1 setgray fill                  grestore stroke 
 0.0 setgray
  1038 1345 m 
  1038  938 l 
  1446 1345 l 
  1038 1345 l 
 closepath gsave  0.0 setgray fill                  grestore stroke 
 0.0 setgray
  1914  877 m 
  1506  470 l 
  1914  470 l 
  1914  877 l 
 closepath gsave  0.0 setgray fill                  grestore stroke 
 0.0 setgray
  1491  893 m 
  1491  485 l 
  1898  893 l 
  1491  893 l 
 closepath gsave  0.0 setgray fill                  grestore stroke 
 0.0 setgray
  1914 1330 m 
  1506  923 l 
  1914  923 l 
  1914 1330 l 
 closepath gsave  0.0 setgray fill                  grestore stroke 
 0.0 setgray
  1491 1345 m 
  1491  938 l 
  1898 1345 l 
  1491 1345 l 
 closepath gsave  0.0 setgray fill                  grestore stroke 
 0.0 setgray
  2404 1315 m 
  2404  500 l 
  2812  500 l 
  2812 1315 l 
  2404 1315 l 
 closepath gsave  1.0 setgray fill                  grestore stroke 
 0.0 setgray
 /Times-Roman findfont 50 scalefont setfont
 1200 0 m (error plot) show
  4.2 4.2 scale /Times-Roman findfont 12 scalefont    setfont 711 331 translate
  1. setlinewidth  1.0 setgray   0 0 m             12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (  0- 10%) show 0 15 translate
  1. setlinewidth  0.9 setgray   0 0 m             12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 10- 20%) show 0 15 translate
  1. setlinewidth  0.8 setgray   0 0 m             12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 20- 30%) show 0 15 translate
  1. setlinewidth  0.7 setgray   0 0 m             12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 30- 40%) show 0 15 translate
  1. setlinewidth  0.6 setgray   0 0 m             12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 40- 50%) show 0 15 translate
  1. setlinewidth  0.5 setgray   0 0 m             12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 50- 60%) show 0 15 translate
  1. setlinewidth  0.4 setgray   0 0 m             12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 60- 70%) show 0 15 translate
  1. setlinewidth  0.3 setgray   0 0 m             12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 70- 80%) show 0 15 translate
  1. setlinewidth  0.2 setgray   0 0 m             12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 80- 90%) show 0 15 translate
  1. setlinewidth  0.1 setgray   0 0 m             12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 90-100%) show 0 15 translate
  1. setlinewidth  0.0 setgray   0 0 m             12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (100-100%) show 0 15 translate
  showpage
